// The fixed keys under which topology entities keep values in their property sets.
#pragma once

#include <string_view>

namespace TevGis::Topology::Key {

// Of every entity.
inline constexpr std::wstring_view kSystemId = L"TG_ID_SYSTEM";
inline constexpr std::wstring_view kSS = L"SS";

// Of nodes.
inline constexpr std::wstring_view kConnectionSection = L"CS";
inline constexpr std::wstring_view kEquipmentType = L"EQT";
inline constexpr std::wstring_view kGpType = L"GPT";
inline constexpr std::wstring_view kAxisIntersection = L"AX_IAI";
inline constexpr std::wstring_view kTerrainHeightOrigins = L"$THO";

// Of auxiliary points.
inline constexpr std::wstring_view kPointType = L"APT";
inline constexpr std::wstring_view kEndPoint = L"EP";
inline constexpr std::wstring_view kEndPoint1 = L"EP1";
inline constexpr std::wstring_view kEndPoint2 = L"EP2";
inline constexpr std::wstring_view kParentGuid = L"PRNTGUID";
inline constexpr std::wstring_view kIpParents = L"IPPAR";
inline constexpr std::wstring_view kIpParentHandles = L"IPPARH";

// Of sections. "IP" is also the data id and the application name of the same list on a drawing entity.
inline constexpr std::wstring_view kAdditionalPoints = L"AP";
inline constexpr std::wstring_view kConnectionNodes = L"CN";
inline constexpr std::wstring_view kIntersectionPoints = L"IP";
inline constexpr std::wstring_view kAxisJunction = L"AX_JUN";
inline constexpr std::wstring_view kPipeRef = L"PPR";

}  // namespace TevGis::Topology::Key
