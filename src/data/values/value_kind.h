// The kinds of value that a CDataBox holds and a data definition describes.
#pragma once

namespace TevGis::Data {

// These numbers are stored in drawings. All but the last are the host's result-buffer types.
inline constexpr int kRealKind = 5001;
inline constexpr int kShortKind = 5003;
inline constexpr int kTextKind = 5005;
inline constexpr int kPointKind = 5009;
inline constexpr int kLongKind = 5010;
inline constexpr int kStringListKind = 5023;
inline constexpr int kColorKind = 5028;
inline constexpr int kInt64Kind = 5029;
inline constexpr int kPointListKind = 6000;

constexpr bool IsNumericKind(int kind) {
    return kind == kRealKind || kind == kShortKind || kind == kLongKind;
}

}  // namespace TevGis::Data
