// A section's axis seen from above: what falls onto it and what crosses it.
#pragma once

#include <optional>
#include <vector>

#include "host/geometry/arc.h"

namespace TevGis::Topology {

class CSection;

// An arc section without a centre is taken along its chord, as it is wherever it is measured.
class PlanAxis {
public:
    explicit PlanAxis(const CSection& section);

    bool IsArc() const { return m_arc.has_value(); }
    bool IsAtStart(const AcGePoint2d& point) const;
    bool IsAtEitherEnd(const AcGePoint2d& point) const;

    // The closest point of an arc, or the foot of the perpendicular; nothing when that misses a straight axis.
    std::optional<AcGePoint2d> Project(const AcGePoint2d& point) const;
    // Where the segment from a to b crosses the axis; with `allowOutside`, the whole line through them. A straight
    // axis is not crossed at a itself.
    std::vector<AcGePoint2d> Crossings(const AcGePoint2d& a, const AcGePoint2d& b, bool allowOutside) const;

private:
    AcGePoint2d m_start;
    AcGePoint2d m_end;
    std::optional<AcGeCircArc2d> m_arc;
};

}  // namespace TevGis::Topology
