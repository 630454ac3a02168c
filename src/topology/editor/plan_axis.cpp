/*
 * Reduces a section to a chord or an arc in plan and answers projections and crossings from that.
 * The shape is taken once, in the constructor, so later changes to the section do not reach it.
 * For a straight axis, the unbounded line through the ends is used first, and results beyond the
 * ends are then rejected.
 */
#include "topology/editor/plan_axis.h"

#include "foundation/cad/arc_geometry.h"
#include "topology/entities/section.h"

namespace TevGis::Topology {

namespace {

bool Coincide(const AcGePoint2d& a, const AcGePoint2d& b) {
    return a.distanceTo(b) < kNegligible;
}

// For a point of the line through the two ends.
bool LiesBetween(const AcGePoint2d& point, const AcGePoint2d& from, const AcGePoint2d& to) {
    // Between the ends the two distances add up to the whole, and beyond them to more: on a
    // stretch from 0 to 10, point 4 gives 4 + 6 = 10, but 12 gives 12 + 2 = 14.
    return from.distanceTo(point) + to.distanceTo(point) < from.distanceTo(to) + kNegligible;
}

}  // namespace

PlanAxis::PlanAxis(const CSection& section)
    : m_start(InPlan(section.GetStartPoint())), m_end(InPlan(section.GetEndPoint())) {
    AcGePoint3d middle;
    if (section.GetKind() != SectionKind::kStraight && section.GetMidPoint(middle)) {
        m_arc.emplace(m_start, InPlan(middle), m_end);
    }
}

bool PlanAxis::IsAtStart(const AcGePoint2d& point) const {
    return Coincide(point, m_start);
}

bool PlanAxis::IsAtEitherEnd(const AcGePoint2d& point) const {
    return Coincide(point, m_start) || Coincide(point, m_end);
}

std::optional<AcGePoint2d> PlanAxis::Project(const AcGePoint2d& point) const {
    if (m_arc) return InPlan(m_arc->inSpace().closestPointTo(AtHeight(point, 0.0)));
    const AcGePoint2d foot = InPlan(AcGeLine2d(m_start, m_end).inSpace().closestPointTo(AtHeight(point, 0.0)));
    if (!IsAtEitherEnd(foot) && !LiesBetween(foot, m_start, m_end)) return {};
    return foot;
}

std::vector<AcGePoint2d> PlanAxis::Crossings(const AcGePoint2d& a, const AcGePoint2d& b, bool allowOutside) const {
    if (Coincide(a, b)) return {};
    const AcGeLine2d line(a, b);
    std::vector<AcGePoint2d> crossings;
    AcGePoint2d first, second;
    if (m_arc) {
        int count = 0;
        m_arc->intersectWith(line, count, first, second);
        crossings = {first, second};
        // Both slots were taken over, so those that the count does not cover are cut off.
        crossings.resize(static_cast<size_t>(count));
    } else if (AcGeLine2d(m_start, m_end).intersectWith(line, first)) {
        if (LiesBetween(first, m_start, m_end) && !Coincide(first, a)) crossings = {first};
    }
    if (!allowOutside) std::erase_if(crossings, [&](const AcGePoint2d& point) { return !LiesBetween(point, a, b); });
    return crossings;
}

}  // namespace TevGis::Topology
