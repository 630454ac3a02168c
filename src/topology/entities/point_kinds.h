// The auxiliary points that hang on a network: nodes that differ in their node type alone.
#pragma once

#include "topology/entities/node.h"

namespace TevGis::Topology {

// The point types of an additional point.
inline constexpr int kCrossingPoint = 2;
inline constexpr int kProjectedPoint = 4;

// A point whose creator has to set the node type.
template <int Type>
class CPointKind : public CNode {
public:
    bool MatchesNodeType() const override { return GetNodeType() == Type; }
};

// A point that takes its node type whenever it is constructed.
template <int Type>
class CTypedPointKind : public CPointKind<Type> {
public:
    CTypedPointKind() { this->SetNodeType(Type); }
    CTypedPointKind(const CTypedPointKind& other) : CPointKind<Type>(other) { this->SetNodeType(Type); }
    CTypedPointKind& operator=(const CTypedPointKind&) = default;
};

class CAdditionalPoint : public CTypedPointKind<NodeType::kAdditionalPoint> {};
class CBoreholePoint : public CTypedPointKind<NodeType::kBoreholePoint> {};
class CElevationPoint : public CPointKind<NodeType::kElevationPoint> {};
class CSystemIntersectionPoint : public CPointKind<NodeType::kSystemIntersectionPoint> {};

}  // namespace TevGis::Topology
