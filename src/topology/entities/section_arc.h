// The arc of a section in plan: the shorter one of a given radius between two points.
#pragma once

#include <optional>

#include "host/geometry/point.h"

namespace TevGis::Topology {

// Everything is worked out from the chord, so a flat arc far from the origin loses no precision.
class SectionArc {
public:
    // A positive radius turns counterclockwise. Nothing unless the chord is shorter than the diameter, and not 0.
    static std::optional<SectionArc> Between(const AcGePoint2d& start, const AcGePoint2d& end, double radius);

    AcGePoint2d Center() const { return m_chordMiddle + m_inward * m_apothem; }
    AcGePoint2d Middle() const { return m_chordMiddle - m_inward * Sagitta(); }
    double Length() const { return 2.0 * m_radius * std::atan2(m_halfChord, m_apothem); }
    // How far the middle lies from the chord.
    double Sagitta() const { return m_halfChord * m_halfChord / (m_radius + m_apothem); }
    // The length between the directions in which the centre sees the two points.
    double LengthBetween(const AcGePoint2d& a, const AcGePoint2d& b) const;

private:
    SectionArc() = default;

    AcGePoint2d m_chordMiddle;
    AcGeVector2d m_inward;
    double m_radius = 0.0;
    double m_halfChord = 0.0;
    double m_apothem = 0.0;
};

}  // namespace TevGis::Topology
