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
    CString Read(XmlElement element, std::wstring_view attribute) {
        const std::wstring_view guid = element.Attribute(attribute, m_buffer);
        return m_guids.FindOrAdd(guid, [guid] { return CString(guid); });
    }

private:
    CGuidTable<CString, &CString::View> m_guids;
    CString m_buffer;
};

}  // namespace TevGis::Topology
