#include "foundation/store/xrecord_items.h"

#include <optional>

namespace {

struct TypeRange {
    int first;
    int last;
    int storedAs;
};

// clang-format off
constexpr TypeRange kListedTypes[] = {
    {INT16_MIN, 9, kTextItem}, {100, 100, kTextItem}, {102, 102, kTextItem}, {300, 309, kTextItem},
    {320, 329, kTextItem}, {1000, 1005, kTextItem}, {RTSTR, RTSTR, kTextItem},
    {10, 19, kPointItem}, {210, 239, kPointItem}, {1010, 1013, kPointItem}, {RTPOINT, RTPOINT, kPointItem},
    {RT3DPOINT, RT3DPOINT, kPointItem},
    {38, 59, kRealItem}, {140, 149, kRealItem}, {1040, 1042, kRealItem}, {RTREAL, RTREAL, kRealItem},
    {60, 79, kInt16Item}, {170, 179, kInt16Item}, {270, 279, kInt16Item}, {1070, 1070, kInt16Item},
    {RTSHORT, RTSHORT, kInt16Item},
    {90, 99, kInt32Item}, {1071, 1071, kInt32Item}, {RTLONG, RTLONG, kInt32Item},
    {310, 310, kBytesItem},
};
// clang-format on

std::optional<int> ListedCode(int type) {
    for (const TypeRange& range : kListedTypes) {
        if (type >= range.first && type <= range.last) return range.storedAs;
    }
    return std::nullopt;
}

void AppendAs(ResbufChain& items, int code, const resbuf& item) {
    switch (code) {
    case kTextItem: items.Append(code, TextOf(item)); break;
    case kPointItem: items.Append(code, PointOf(item)); break;
    case kRealItem: items.Append(code, item.resval.rreal); break;
    case kInt16Item: items.Append(code, item.resval.rint); break;
    case kInt32Item: items.Append(code, item.resval.rlong); break;
    case kBytesItem: items.AppendBytes(code, BytesOf(item)); break;
    }
}

}  // namespace

ResbufChain ToXrecordItems(const resbuf* chain) {
    ResbufChain items;
    std::optional<int> lastCode;
    for (const resbuf* item = chain; item; item = item->rbnext) {
        std::optional<int> code = ListedCode(item->restype);
        if (!code) code = lastCode;
        if (!code || KindOfGroup(*code) != KindOfGroup(item->restype)) continue;
        AppendAs(items, *code, *item);
        lastCode = code;
    }
    return items;
}
