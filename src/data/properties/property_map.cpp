#include "data/properties/property_map.h"

#include <algorithm>
#include <new>

#include "data/properties/property.h"
#include "foundation/store/sorted_entries.h"

namespace TevGis::Data {

auto CPropertyMap::Block::Make(size_t capacity) -> Block* {
    static_assert(alignof(value_type) <= alignof(Block) && sizeof(Block) % alignof(value_type) == 0);
    void* memory = ::operator new(sizeof(Block) + capacity * sizeof(value_type));
    return new (memory) Block{nullptr, 0, static_cast<uint32_t>(capacity)};
}

void CPropertyMap::Block::Free(Block* block) {
    std::destroy_n(block->Entries(), block->count);
    block->~Block();
    ::operator delete(block);
}

namespace {

constexpr size_t kFirstRoom = 4;

std::wstring_view NameOf(const CPropertyMap::value_type& entry) {
    return entry.first.View();
}

std::wstring_view NameOf(const CPropertyMap::value_type* entry) {
    return entry->first.View();
}

// Where the name is, or belongs, among entries or places in order.
template <class Range>
auto PlaceOf(Range& range, std::wstring_view name) {
    return std::ranges::lower_bound(range, name, {}, [](const auto& entry) { return NameOf(entry); });
}

template <class Range, class Place>
bool HoldsAt(const Range& range, Place place, std::wstring_view name) {
    return place != std::ranges::end(range) && NameOf(*place) == name;
}

}  // namespace

CPropertyMap::CPropertyMap(const CPropertyMap& other) {
    Reserve(other.size());
    for (const value_type& entry : other) std::construct_at(NewPlace(), entry);
}

CPropertyMap::CPropertyMap(CPropertyMap&& other) noexcept
    : m_blocks(std::exchange(other.m_blocks, nullptr)), m_places(std::move(other.m_places)) {}

CPropertyMap& CPropertyMap::operator=(CPropertyMap other) noexcept {
    std::swap(m_blocks, other.m_blocks);
    std::swap(m_places, other.m_places);
    return *this;
}

CPropertyMap::~CPropertyMap() {
    while (m_blocks) Block::Free(std::exchange(m_blocks, m_blocks->next));
}

auto CPropertyMap::begin() const -> const_iterator {
    if (IsListed()) return {nullptr, m_places->data()};
    return {m_blocks ? m_blocks->Entries() : nullptr, nullptr};
}

auto CPropertyMap::end() const -> const_iterator {
    if (IsListed()) return {nullptr, m_places->data() + m_places->size()};
    return {m_blocks ? m_blocks->Entries() + m_blocks->count : nullptr, nullptr};
}

size_t CPropertyMap::size() const {
    if (IsListed()) return m_places->size();
    return m_blocks ? m_blocks->count : 0;
}

auto CPropertyMap::FindListed(std::wstring_view name) const -> const value_type* {
    const auto found = std::ranges::find(*m_places, name, [](const value_type* entry) { return NameOf(entry); });
    return found != m_places->end() ? *found : nullptr;
}

void CPropertyMap::Insert(const CString& name, boost::shared_ptr<CProperty> property) {
    if (!IsListed()) {
        const std::span<value_type> entries(m_blocks ? m_blocks->Entries() : nullptr, m_blocks ? m_blocks->count : 0);
        const auto place = PlaceOf(entries, name);
        if (HoldsAt(entries, place, name)) return;
        if (place == entries.end() && (!m_blocks || !m_blocks->IsFull())) {
            std::construct_at(NewPlace(), name, std::move(property));
            return;
        }
        ListPlaces();
    }
    const auto place = PlaceOf(*m_places, name);
    if (HoldsAt(*m_places, place, name)) return;
    value_type* const entry = std::construct_at(NewPlace(), name, std::move(property));
    m_places->insert(place, entry);
}

void CPropertyMap::SortTheBlock() {
    value_type* const first = m_blocks->Entries();
    value_type* const last = first + m_blocks->count;
    value_type* const kept = SortKeepingFirst(first, last);
    std::destroy(kept, last);
    m_blocks->count = static_cast<uint32_t>(kept - first);
}

void CPropertyMap::Erase(std::wstring_view name) {
    if (!IsListed()) {
        if (!m_blocks) return;
        const std::span<value_type> entries(m_blocks->Entries(), m_blocks->count);
        const auto place = PlaceOf(entries, name);
        if (!HoldsAt(entries, place, name)) return;
        if (place + 1 == entries.end()) {  // the last entry's place is free again
            std::destroy_at(&*place);
            --m_blocks->count;
            return;
        }
        ListPlaces();
    }
    const auto place = PlaceOf(*m_places, name);
    if (!HoldsAt(*m_places, place, name)) return;
    **place = {};
    m_places->erase(place);
}

void CPropertyMap::Reserve(size_t count) {
    if (!m_blocks && count > 0) m_blocks = Block::Make(count);
}

auto CPropertyMap::NewPlace() -> value_type* {
    // A listed map takes the place of an entry that left, so that a set that is often changed does not grow.
    if (IsListed() && m_places->size() < Count()) {
        for (Block* block = m_blocks; block; block = block->next) {
            const std::span<value_type> entries(block->Entries(), block->count);
            const auto left = std::ranges::find(entries, nullptr, &value_type::second);
            if (left != entries.end()) {
                std::destroy_at(&*left);  // the caller makes the new entry there
                return &*left;
            }
        }
    }
    Block* last = m_blocks;
    while (last && last->next) last = last->next;
    if (!last || last->IsFull()) {
        Block* const added = Block::Make(last ? std::max<size_t>(kFirstRoom, 2 * last->capacity) : kFirstRoom);
        (last ? last->next : m_blocks) = added;
        last = added;
    }
    return last->Entries() + last->count++;
}

size_t CPropertyMap::Count() const {
    size_t count = 0;
    for (const Block* block = m_blocks; block; block = block->next) count += block->count;
    return count;
}

void CPropertyMap::ListPlaces() {
    m_places = std::make_unique<std::vector<value_type*>>();
    if (!m_blocks) return;
    m_places->reserve(m_blocks->count + 1);
    for (uint32_t index = 0; index < m_blocks->count; ++index) m_places->push_back(m_blocks->Entries() + index);
}

}  // namespace TevGis::Data
