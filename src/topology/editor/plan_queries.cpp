// The editor's questions about points in plan.
#include <algorithm>
#include <cmath>

#include "topology/editor/editing_steps.h"
#include "topology/editor/plan_axis.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/section.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

int CTopoEditor::ProjectOntoSectionAxis(const CSection* section, const AcGePoint3d& point, AcGePoint3d& out) {
    const PlanAxis axis(*section);
    const std::optional<AcGePoint2d> foot = axis.Project(InPlan(point));
    // `out` is left untouched here and in the next refusal.
    if (!foot) return Projection::kOffSection;
    const bool atEnd = axis.IsAtEitherEnd(*foot);
    // An end of a straight axis counts only under an axis line system, while an end of an arc is
    // accepted under any.
    if (atEnd && !axis.IsArc() && !System::CSystemManager::IsAxisLineSystem(nullptr)) return Projection::kOffSection;

    // The height is that of the projected point, not of the axis.
    out = AtHeight(*foot, point.z);
    return atEnd ? Projection::kAtEnd : Projection::kInside;
}

AcGePoint3d CTopoEditor::InterpolateAlongSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint2d& point,
                                                 AcGePoint3d& out) {
    const AcGeVector2d toB = InPlan(b) - InPlan(a);
    const AcGeVector2d toPoint = point - InPlan(a);
    // Without a length in plan there is nothing to divide by.
    if (toB.length() == 0.0) return out = a;
    // Negative behind a.
    const double fraction = std::copysign(toPoint.length() / toB.length(), toPoint.dotProduct(toB));
    // The fraction is measured in plan but applied in space: from (0, 0, 10) to (10, 0, 20), the
    // point (5, 0) gets the height 15, and (-5, 0) gets 5.
    return out = a + (b - a) * fraction;
}

int CTopoEditor::IsSectionEndPoint(const SectionPtr& section, double x, double y) const {
    const AcGePoint3d point(x, y, 0.0);
    return CoincideInPlan(section->GetStartPoint(), point) || CoincideInPlan(section->GetEndPoint(), point);
}

int CTopoEditor::IsXCoordinateUnused(const std::vector<AcGePoint3d>& points, double x) const {
    // Compares exactly, without the editor's tolerance. An empty list answers 1.
    return std::none_of(points.begin(), points.end(), [x](const AcGePoint3d& point) { return point.x == x; });
}

}  // namespace TevGis::Topology
