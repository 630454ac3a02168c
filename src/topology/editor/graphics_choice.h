// Picks, from the line topology's configuration, the graphics with which a node is drawn.
#pragma once

namespace TevGis {
class CNodeGfx;
}

namespace TevGis::System {
class CGisSystem;
}

namespace TevGis::Data {
class CProperties;
}

namespace TevGis::Topology {

// Each answers null when none are configured. The configuration keeps the graphics.

const CNodeGfx* AuxPointGraphics(int nodeType);
// Those that the node's equipment type names, else the first of the system's function. The properties may be null.
const CNodeGfx* EquipmentGraphics(const System::CGisSystem& system, const Data::CProperties* properties);
const CNodeGfx* ConnectionNodeGraphics(const System::CGisSystem& system);

}  // namespace TevGis::Topology
