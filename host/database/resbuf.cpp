#include "host/database/resbuf.h"

#include "host/os/numbers.h"

resbuf* acutNewRb(int type) {
    auto* item = new resbuf{};
    item->restype = static_cast<int16_t>(type == RTDXF0 ? AcDb::kDxfStart : type);
    return item;
}

int acutRelRb(resbuf* chain) {
    while (chain) {
        const GroupKind kind = KindOfGroup(chain->restype);
        if (kind == GroupKind::Text) acutDelString(chain->resval.rstring);
        if (kind == GroupKind::Bytes) delete[] chain->resval.rbinary.buf;
        delete std::exchange(chain, chain->rbnext);
    }
    return RTNORM;
}

wchar_t* acutNewString(std::wstring_view text) {
    auto* copy = new wchar_t[text.size() + 1];
    copy[text.copy(copy, text.size())] = L'\0';
    return copy;
}

void acutDelString(wchar_t*& text) {
    delete[] std::exchange(text, nullptr);
}

std::wstring_view TextOf(const resbuf& item) {
    return KindOfGroup(item.restype) == GroupKind::Text && item.resval.rstring ? item.resval.rstring : L"";
}

std::string_view BytesOf(const resbuf& item) {
    if (KindOfGroup(item.restype) != GroupKind::Bytes) return {};
    return {item.resval.rbinary.buf, static_cast<size_t>(item.resval.rbinary.clen)};
}

AcGePoint3d PointOf(const resbuf& item) {
    if (KindOfGroup(item.restype) != GroupKind::Point) return {};
    return {item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]};
}

resbuf* ResbufChain::release() {
    m_last = nullptr;
    return std::exchange(m_head, nullptr);
}

void ResbufChain::reset(resbuf* chain) {
    acutRelRb(release());
    m_head = chain;
}

resbuf** ResbufChain::receive() {
    reset();
    return &m_head;
}

bool ResbufChain::Append(int type, std::wstring_view text) {
    if (KindOfGroup(type) != GroupKind::Text) return false;
    AppendItem(type).resval.rstring = acutNewString(text);
    return true;
}

bool ResbufChain::Append(int type, double number) {
    switch (KindOfGroup(type)) {
    case GroupKind::Real: AppendItem(type).resval.rreal = number; return true;
    case GroupKind::Int16: AppendItem(type).resval.rint = SaturatingCast<int16_t>(number); return true;
    case GroupKind::Int32: AppendItem(type).resval.rlong = SaturatingCast<int32_t>(number); return true;
    case GroupKind::Int64: AppendItem(type).resval.mnInt64 = SaturatingCast<int64_t>(number); return true;
    default: return false;
    }
}

bool ResbufChain::Append(int type, int64_t number) {
    if (KindOfGroup(type) != GroupKind::Int64) return Append(type, static_cast<double>(number));
    AppendItem(type).resval.mnInt64 = number;
    return true;
}

bool ResbufChain::Append(int type, const AcGePoint3d& point) {
    if (KindOfGroup(type) != GroupKind::Point) return false;
    AppendItem(type).resval = {.rpoint = {point.x, point.y, point.z}};
    return true;
}

bool ResbufChain::Append(int type, AcDbObjectId id) {
    if (KindOfGroup(type) != GroupKind::Name) return false;
    acdbGetAdsName(AppendItem(type).resval.rlname, id);
    return true;
}

bool ResbufChain::AppendBytes(int type, std::string_view bytes) {
    if (KindOfGroup(type) != GroupKind::Bytes) return false;
    ads_binary& chunk = AppendItem(type).resval.rbinary;
    chunk.buf = new char[bytes.size()];
    chunk.clen = static_cast<int32_t>(bytes.copy(chunk.buf, bytes.size()));
    return true;
}

void ResbufChain::Append(ResbufChain&& tail) {
    EndLink() = tail.release();
}

resbuf& ResbufChain::AppendItem(int type) {
    resbuf*& link = EndLink();
    link = acutNewRb(type);
    return *link;
}

resbuf*& ResbufChain::EndLink() {
    if (!m_head) return m_head;
    if (!m_last) m_last = m_head;
    while (m_last->rbnext) m_last = m_last->rbnext;
    return m_last->rbnext;
}
