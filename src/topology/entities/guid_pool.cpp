#include "topology/entities/guid_pool.h"

#include <algorithm>
#include <utility>

namespace TevGis::Topology {

CString CGuidPool::Read(XmlElement element, std::wstring_view attribute) {
    const std::wstring_view guid = element.Attribute(attribute, m_buffer);
    if (guid.empty()) return {};
    if (2 * m_count >= m_slots.size()) Grow();

    const size_t hash = std::max<size_t>(std::hash<CString>()(guid), 1);
    Slot& slot = SlotOf(guid, hash);
    if (slot.IsFree()) {
        slot = {hash, guid};
        ++m_count;
    }
    return slot.guid;
}

// The slot that holds the GUID, or the free one where it belongs.
CGuidPool::Slot& CGuidPool::SlotOf(std::wstring_view guid, size_t hash) {
    for (size_t index = hash;; ++index) {
        Slot& slot = m_slots[index & (m_slots.size() - 1)];
        if (slot.IsFree() || (slot.hash == hash && slot.guid == guid)) return slot;
    }
}

void CGuidPool::Grow() {
    constexpr size_t kFirstSize = 16;
    std::vector<Slot> slots(std::max(kFirstSize, 2 * m_slots.size()));
    m_slots.swap(slots);
    for (Slot& slot : slots) {
        // No slot holds the empty text, so looking for it finds a free one.
        if (!slot.IsFree()) SlotOf({}, slot.hash) = std::move(slot);
    }
}

}  // namespace TevGis::Topology
