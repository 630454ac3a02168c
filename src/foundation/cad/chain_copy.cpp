#include "foundation/cad/chain_copy.h"

#include <algorithm>
#include <optional>

namespace {

using enum GroupKind;

struct TypeRange {
    int first;
    int last;
    GroupKind storedAs;
};

// clang-format off
constexpr TypeRange kListedTypes[] = {
    {0, 9, Text}, {100, 100, Text}, {102, 102, Text}, {300, 309, Text}, {320, 329, Text}, {1000, 1005, Text},
    {RTSTR, RTSTR, Text},
    {10, 19, Point}, {210, 239, Point}, {1010, 1013, Point}, {RTPOINT, RTPOINT, Point}, {RT3DPOINT, RT3DPOINT, Point},
    {38, 59, Real}, {140, 149, Real}, {1040, 1042, Real}, {RTREAL, RTREAL, Real},
    {60, 79, Int16}, {170, 179, Int16}, {270, 279, Int16}, {1070, 1070, Int16}, {RTSHORT, RTSHORT, Int16},
    {90, 99, Int32}, {1071, 1071, Int32}, {RTLONG, RTLONG, Int32},
};
// clang-format on

std::optional<GroupKind> ListedKind(int type, std::initializer_list<int> furtherTypes) {
    if (std::ranges::count(furtherTypes, type) > 0) return KindOfGroup(type);
    for (const TypeRange& range : kListedTypes) {
        if (type >= range.first && type <= range.last) return range.storedAs;
    }
    return std::nullopt;
}

void AppendAs(ResbufChain& chain, int code, const resbuf& item) {
    switch (KindOfGroup(code)) {
    case Text: chain.Append(code, TextOf(item)); break;
    case Point: chain.Append(code, PointOf(item)); break;
    case Real: chain.Append(code, item.resval.rreal); break;
    case Int16: chain.Append(code, item.resval.rint); break;
    case Int32: chain.Append(code, item.resval.rlong); break;
    case Bytes: chain.AppendBytes(code, BytesOf(item)); break;
    default: break;
    }
}

}  // namespace

ResbufChain CopyUnderCodes(const resbuf* chain, std::initializer_list<int> codes,
                           std::initializer_list<int> furtherTypes) {
    ResbufChain copy;
    GroupKind lastKind = None;
    for (const resbuf* item = chain; item; item = item->rbnext) {
        const GroupKind kind = ListedKind(item->restype, furtherTypes).value_or(lastKind);
        const int* code = std::ranges::find(codes, kind, KindOfGroup);
        if (code == codes.end() || kind != KindOfGroup(item->restype)) continue;
        AppendAs(copy, *code, *item);
        lastKind = kind;
    }
    return copy;
}
