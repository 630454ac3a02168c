// The names of the catalog kinds, and the keys of the item properties that the framework reads.
#pragma once

#include <string_view>

namespace TevGis::Data {

inline constexpr std::wstring_view kPipeCatalog = L"PIPE";
inline constexpr std::wstring_view kManholeCatalog = L"MANHOLE";
inline constexpr std::wstring_view kPrefabricatedManholeCatalog = L"MANHOLE_PREFAB";

// Kinds that only a plug-in registers.
inline constexpr std::wstring_view kManholeComponentCatalog = L"MANHOLE_COMPONENT";
inline constexpr std::wstring_view kManholeLabelCatalog = L"LSMH_LABEL_CATALOG";

// Which of a kind's two catalogs is meant.
inline constexpr int kFromDocument = 0;
inline constexpr int kFromLibrary = 1;

// Which of a property's two values is meant: the one shown, or the machine value behind it.
inline constexpr int kShownValue = 0;
inline constexpr int kHiddenValue = 1;

namespace ItemKey {

inline constexpr std::wstring_view kName = L"CATALOGITEM_NAME";

inline constexpr std::wstring_view kPipeType = L"PIPE_TYPE";
inline constexpr std::wstring_view kPipeDiameter = L"PIPE_DU";
inline constexpr std::wstring_view kPipeProfileRatio = L"PIPE_BUHU";
inline constexpr std::wstring_view kPipeProfileValue = L"PIPE_VARVAL";
inline constexpr std::wstring_view kPipeWall = L"PIPE_T";
inline constexpr std::wstring_view kPipeMaterial = L"PIPE_MATERIAL";

inline constexpr std::wstring_view kManholeType = L"MANHOLE_TYPE";
inline constexpr std::wstring_view kManholeDiameter = L"MANHOLE_D1";
inline constexpr std::wstring_view kManholeSideA = L"MANHOLE_A";
inline constexpr std::wstring_view kManholeSideB = L"MANHOLE_B";
inline constexpr std::wstring_view kManholeWall = L"MANHOLE_s1";
inline constexpr std::wstring_view kManholeS2 = L"MANHOLE_s2";
// The height of the manhole's upper or lower part, and the text that says which of the two it is.
inline constexpr std::wstring_view kManholePartHeight = L"MANHOLE_H1H2";
inline constexpr std::wstring_view kManholeGivenPart = L"MANHOLE_VARVAL";
inline constexpr std::wstring_view kManholeComponents = L"MANHOLE_COMPONENTS";
inline constexpr std::wstring_view kShape = L"SHAPE";

inline constexpr std::wstring_view kComponentHeight = L"H";
inline constexpr std::wstring_view kComponentExtraHeight = L"F";

}  // namespace ItemKey

}  // namespace TevGis::Data
