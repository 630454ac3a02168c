// Lets all mentions of one GUID in a topology document share one text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "foundation/xml/xml_element.h"
#include "host/os/cstring.h"

namespace TevGis::Topology {

// A document names each node and section about three times, and a GUID's text is as large as the entity itself.
class CGuidPool {
public:
    // The element's attribute, with its references decoded.
    CString Read(XmlElement element, std::wstring_view attribute);

private:
    struct Slot {
        size_t hash = 0;  // never 0 in use, so that probing touches no text
        CString guid;

        bool IsFree() const { return hash == 0; }
    };

    Slot& SlotOf(std::wstring_view guid, size_t hash);
    void Grow();

    std::vector<Slot> m_slots;  // open addressing; the size is a power of two
    size_t m_count = 0;
    CString m_buffer;
};

}  // namespace TevGis::Topology
