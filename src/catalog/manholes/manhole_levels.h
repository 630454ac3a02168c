// The level of a manhole's floor, and the terrain that it may be measured from.
#pragma once

#include <optional>

#include <boost/shared_ptr.hpp>

#include "kestil/export.h"

namespace TevGis::Topology {
class CEntity;
class CNode;
}  // namespace TevGis::Topology

namespace TevGis::Data {

// What the floor is measured from.
enum class BottomMode : int { Unset = -1, BelowPipeOutside, BelowPipeInside, Absolute, BelowTerrain };

// The levels of a pipe's bottom where it meets a node.
struct PipeBottom {
    double inner = 0.0;
    double outer = 0.0;
};

// A BottomMode.
KESTIL_API int ReadManholeBMode(const Topology::CEntity* entity);
KESTIL_API int ReadManholeBMode(const boost::shared_ptr<Topology::CEntity>& entity);

// The floor by the node's own values; 0 when the node lacks what its mode measures from.
KESTIL_API double GetManholeBottom(const Topology::CNode* node);
KESTIL_API double GetManholeBottom(const boost::shared_ptr<Topology::CNode>& node);

// The same with the given values: `height` is the absolute level or the depth below the terrain, `drop` the depth
// below the lowest pipe.
KESTIL_API double ComputeManholeBottom(const Topology::CNode* node, int mode, double height, double drop);
KESTIL_API double ComputeManholeBottom(const boost::shared_ptr<Topology::CNode>& node, int mode, double height,
                                       double drop);

// The floor by the node's own values; nothing when it is measured from the pipes and the node has none.
std::optional<double> FindManholeBottom(const Topology::CNode& node);

// The number of the terrain elevation that the node's manhole is measured from.
int ReadManholeTerrainId(const Topology::CEntity* node);

KESTIL_API int GetDefaultTerrainId();

}  // namespace TevGis::Data
