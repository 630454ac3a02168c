// Lets all mentions of one GUID in a topology document share one text.
#pragma once

#include <string_view>

#include "foundation/xml/xml_element.h"
#include "topology/entities/guid_table.h"

namespace TevGis::Topology {

// A document names each node and section about three times, and a GUID's text is as large as the entity itself.
class CGuidPool {
public:
    // The element's attribute, with its references decoded.
    CString Read(XmlElement element, std::wstring_view attribute) { return ReadRaw(element.Raw(attribute)); }
    // The same of the attribute's raw value, as XmlElement::Raw finds it.
    CString ReadRaw(std::wstring_view raw) {
        const std::wstring_view guid = XmlElement::DecodeAttribute(raw, m_buffer);
        return m_guids.FindOrAdd(guid, [guid] { return CString(guid); });
    }

private:
    CGuidTable<CString, &CString::View> m_guids;
    CString m_buffer;
};

}  // namespace TevGis::Topology
