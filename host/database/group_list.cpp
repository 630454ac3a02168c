#include "host/database/group_list.h"

#include "host/os/large_pages.h"
#include "host/os/unicode.h"

namespace {

// What stands before each item's bytes.
struct ItemHeader {
    int32_t code;
    uint32_t size;
};

}  // namespace

GroupList::Item GroupList::Iterator::operator*() const {
    ItemHeader header;
    std::memcpy(&header, m_position, sizeof header);
    return {header.code, {m_position + sizeof header, header.size}};
}

GroupList::Iterator& GroupList::Iterator::operator++() {
    m_position += sizeof(ItemHeader) + (**this).bytes.size();
    return *this;
}

void GroupList::Reserve(size_t items, size_t bytes) {
    m_buffer.reserve(items * sizeof(ItemHeader) + bytes);
    PreferLargePages(m_buffer.data(), m_buffer.capacity());
}

void GroupList::Append(const Item& item) {
    const ItemHeader header{item.code, static_cast<uint32_t>(item.bytes.size())};
    m_buffer.append(reinterpret_cast<const char*>(&header), sizeof header);
    m_buffer.append(item.bytes);
}

bool GroupList::Append(const resbuf& item) {
    const int code = item.restype;
    switch (KindOfGroup(code)) {
    case GroupKind::None: return false;
    case GroupKind::Text: Append({code, ToUtf8(TextOf(item))}); break;
    case GroupKind::Bytes: Append({code, BytesOf(item)}); break;
    case GroupKind::Point: AppendValue(code, PointOf(item)); break;
    case GroupKind::Real: AppendValue(code, item.resval.rreal); break;
    case GroupKind::Int16: AppendValue(code, int64_t{item.resval.rint}); break;
    case GroupKind::Int32: AppendValue(code, int64_t{item.resval.rlong}); break;
    case GroupKind::Int64: AppendValue(code, item.resval.mnInt64); break;
    case GroupKind::Name: AppendValue(code, item.resval.rlname[0]); break;
    }
    return true;
}

ResbufChain GroupList::ToChain() const {
    ResbufChain chain;
    for (const Item item : *this) {
        switch (KindOfGroup(item.code)) {
        case GroupKind::None: break;
        case GroupKind::Text: chain.Append(item.code, FromUtf8(item.bytes)); break;
        case GroupKind::Bytes: chain.AppendBytes(item.code, item.bytes); break;
        case GroupKind::Point: chain.Append(item.code, item.As<AcGePoint3d>()); break;
        case GroupKind::Real: chain.Append(item.code, item.As<double>()); break;
        case GroupKind::Int16:
        case GroupKind::Int32:
        case GroupKind::Int64: chain.Append(item.code, item.As<int64_t>()); break;
        case GroupKind::Name: chain.Append(item.code, item.As<AcDbObjectId>()); break;
        }
    }
    return chain;
}
