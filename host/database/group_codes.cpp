#include "host/database/group_codes.h"

#include <algorithm>
#include <iterator>

namespace {

struct CodeRange {
    int first;
    int last;
    GroupKind kind;
};

using enum GroupKind;

// In ascending order.
constexpr CodeRange kRanges[] = {{-4, -4, Text},
                                 {-2, -1, Name},
                                 {0, 9, Text},
                                 {10, 19, Point},
                                 {20, 59, Real},
                                 {60, 79, Int16},
                                 {90, 99, Int32},
                                 {100, 102, Text},
                                 {105, 105, Text},
                                 {110, 112, Point},
                                 {113, 149, Real},
                                 {160, 169, Int64},
                                 {170, 179, Int16},
                                 {210, 219, Point},
                                 {220, 239, Real},
                                 {270, 299, Int16},
                                 {300, 309, Text},
                                 {310, 319, Bytes},
                                 {320, 329, Text},
                                 {330, 369, Name},
                                 {370, 389, Int16},
                                 {390, 399, Name},
                                 {400, 409, Int16},
                                 {410, 419, Text},
                                 {420, 429, Int32},
                                 {430, 439, Text},
                                 {440, 459, Int32},
                                 {460, 469, Real},
                                 {470, 479, Text},
                                 {480, 481, Name},
                                 {999, 1003, Text},
                                 {1004, 1004, Bytes},
                                 {1005, 1009, Text},
                                 {1010, 1013, Point},
                                 {1014, 1059, Real},
                                 {1060, 1070, Int16},
                                 {1071, 1071, Int32},
                                 {RTREAL, RTREAL, Real},
                                 {RTPOINT, RTPOINT, Point},
                                 {RTSHORT, RTSHORT, Int16},
                                 {RTANG, RTANG, Real},
                                 {RTSTR, RTSTR, Text},
                                 {RTENAME, RTPICKS, Name},
                                 {RT3DPOINT, RT3DPOINT, Point},
                                 {RTLONG, RTLONG, Int32},
                                 {RTDXF0, RTDXF0, Text}};

}  // namespace

GroupKind KindOfGroup(int type) {
    const CodeRange* range = std::ranges::lower_bound(kRanges, type, {}, &CodeRange::last);
    return range != std::end(kRanges) && range->first <= type ? range->kind : None;
}
