/*
 * Puts the two nodes of an edge into a fixed order, so that its key does not depend on the
 * direction.
 */
#include "topology/polygons/polygon_edge.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>

#include "host/os/format.h"

namespace TevGis::Geometry {

void CPolygonEdge::SetNodes(CPolygonNode* a, CPolygonNode* b) {
    std::tie(m_second, m_first) = std::minmax(a, b, std::less<>());
}

CString& CPolygonEdge::GetKey(CString& out) const {
    // Sixteen digits for each address, zeros included, keep the two halves from running into each
    // other.
    return out = FormatText(L"%016llX%016llX", reinterpret_cast<uintptr_t>(m_first),
                            reinterpret_cast<uintptr_t>(m_second));
}

}  // namespace TevGis::Geometry
