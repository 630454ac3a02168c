#include "host/database/xrecord.h"

#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"
#include "host/os/unicode.h"

namespace {

// What happens to a record of the same name when drawings are merged; not part of the content.
constexpr int kDxfMergeRule = 280;
constexpr int kKeepExisting = 1;

// The most that DXF allows in one group.
constexpr size_t kChunkBytes = 127;

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, "XRECORD");

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain) const {
    if (!chain) return Acad::eInvalidInput;
    *chain = m_items.ToChain().release();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    GroupList items;
    for (const resbuf* item = &chain; item; item = item->rbnext) {
        const bool isContent = item->restype > AcDb::kDxfStart && item->restype < AcDb::kDxfComment;
        if (!isContent || !items.Append(*item)) return Acad::eInvalidInput;
    }
    m_items = std::move(items);
    return Acad::eOk;
}

CString AcDbXrecord::joinedText() const {
    size_t bytes = 0;
    for (const GroupList::Item item : m_items) bytes += item.bytes.size();

    CString text;
    text.GetBuffer(bytes);
    for (const GroupList::Item item : m_items) {
        if (KindOfGroup(item.code) == GroupKind::Text) AppendUtf8(text, item.bytes);
    }
    return text;
}

void AcDbXrecord::forEachText(const std::function<void(std::string_view)>& take) const {
    for (const GroupList::Item item : m_items) {
        if (KindOfGroup(item.code) == GroupKind::Text) take(item.bytes);
    }
}

std::string AcDbXrecord::joinedBytes() const {
    std::string bytes;
    for (const GroupList::Item item : m_items) {
        if (KindOfGroup(item.code) == GroupKind::Bytes) bytes += item.bytes;
    }
    return bytes;
}

Acad::ErrorStatus AcDbXrecord::setFromBytes(std::string_view bytes) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    GroupList chunks;
    for (size_t first = 0; first < bytes.size(); first += kChunkBytes) {
        chunks.Append({AcDb::kDxfBinaryChunk, bytes.substr(first, kChunkBytes)});
    }
    m_items = std::move(chunks);
    return Acad::eOk;
}

void AcDbXrecord::dxfInFields(const DxfFields& fields) {
    // The content may hold subclass markers of its own, so only the leading groups are taken off.
    const DxfGroup* first = fields.begin();
    for (const int code : {int{AcDb::kDxfSubclass}, kDxfMergeRule}) {
        if (first != fields.end() && first->code == code) ++first;
    }
    m_items = fields.Slice(first, fields.end()).ToGroupList();
}

void AcDbXrecord::dxfOutFields(DxfOutput& out) const {
    out.Subclass("AcDbXrecord");
    out.Int(kDxfMergeRule, kKeepExisting);
    out.Groups(m_items);
}
