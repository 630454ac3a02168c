// The values that a manhole's height is put together from, in metres.
#pragma once

namespace TevGis::Topology {
class CEntity;
}

namespace TevGis::Data {

class CPropertiesEx;

// Both are 0 for a node that has none.
double ReadManholeBed(const Topology::CEntity* node);
double ReadManholeCover(const Topology::CEntity* node);

// Whether the part height of a catalog item is that of the lower part, H2, rather than of the upper part, H1.
bool GivesLowerPart(const CPropertiesEx& item);

}  // namespace TevGis::Data
