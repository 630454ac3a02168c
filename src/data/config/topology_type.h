// The types of topology and their names.
#pragma once

#include "host/os/cstring.h"

namespace TevGis {

inline constexpr int kNoTopology = -1;
inline constexpr int kLineTopology = 1;
inline constexpr int kPolygonTopology = 2;
inline constexpr int kPointTopology = 4;
inline constexpr int kNonTopological = 8;

// The function of a line system that holds axes and no pipes.
inline constexpr int kAxisFunction = 10000;

// "line", "polygon", "point" or "nontopo" in any case; kNoTopology for any other text.
int GetTopologyTypeFromName(const CString& name);

// Both give the empty text for an unknown type.
CString& GetTopologyTypeName(CString& out, int type);
CString& GetTopologyTypeDisplayName(CString& out, int type);

// The function itself for a line topology, the one function of polygons for a polygon topology, otherwise -1.
int MapTopologyFunction(int topologyType, int function);

}  // namespace TevGis
