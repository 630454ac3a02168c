// The types of nodes and auxiliary points.
#pragma once

namespace TevGis::Topology::NodeType {

inline constexpr int kPassThrough = 1;
inline constexpr int kPlain = 2;
// No node has this type: it names the position index that the two above share.
inline constexpr int kNetwork = kPassThrough | kPlain;

inline constexpr int kElevationPoint = 0x2000;
inline constexpr int kAdditionalPoint = 0x4000;
inline constexpr int kIntersectionPoint = 0x8000;
inline constexpr int kSystemIntersectionPoint = 0x10000;
inline constexpr int kReservedPoint = 0x20000;
inline constexpr int kGpPoint = 0x40000;
inline constexpr int kBoreholePoint = 0x80000;

}  // namespace TevGis::Topology::NodeType
