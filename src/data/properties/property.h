// One named value of a network entity.
#pragma once

#include <iosfwd>
#include <string_view>
#include <utility>

#include "data/values/data_box.h"
#include "foundation/xml/xml_element.h"
#include "host/os/cstring.h"

namespace TevGis::Data {

class CProperty final {
public:
    CProperty() = default;
    CProperty(const CString& name, CDataBox value) : m_name(name), m_value(std::move(value)) {}

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    // The value itself: callers read and change it in place.
    CDataBox& GetValue() { return m_value; }
    const CDataBox& GetValue() const { return m_value; }
    void SetValue(const CDataBox& value) { m_value = value; }
    void SetTextValue(const CString& text) { m_value = CDataBox(text); }

    // The "p" element.
    CString& ToXml(CString& out) const;
    void WriteXml(std::wostream& out) const;
    // Reads the text's first "p" element. Without one the answer is 0, the name empty and the value null.
    int ReadXml(const CString& text);
    int ReadXml(XmlElement element);

private:
    CString m_name;
    CDataBox m_value;
};

}  // namespace TevGis::Data
