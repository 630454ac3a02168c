/*
 * Works out an arc once from its chord and signed radius, and measures lengths along it by the
 * angle at the centre.
 */
#include "topology/entities/section_arc.h"

namespace TevGis::Topology {

std::optional<SectionArc> SectionArc::Between(const AcGePoint2d& start, const AcGePoint2d& end, double radius) {
    const AcGeVector2d chord = end - start;
    const double tolerance = AcGeContext::gTol.equalPoint();
    SectionArc arc;
    arc.m_radius = std::abs(radius);
    arc.m_halfChord = chord.length() / 2.0;
    // Negated as a whole, so that NaN in the chord or the radius is refused too.
    if (!(arc.m_halfChord > tolerance && arc.m_halfChord < arc.m_radius - tolerance)) return {};

    arc.m_chordMiddle = start + chord / 2.0;
    // The perpendicular points left of the chord; a negative radius turns it to the right.
    arc.m_inward = chord.perpVector().normal() * std::copysign(1.0, radius);
    // With radius 5 and half chord 3 this is the root of 2 * 8, so 4.
    arc.m_apothem = std::sqrt((arc.m_radius - arc.m_halfChord) * (arc.m_radius + arc.m_halfChord));
    // Catches an infinite radius, which passes the test above.
    if (!std::isfinite(arc.m_apothem)) return {};
    return arc;
}

double SectionArc::LengthBetween(const AcGePoint2d& a, const AcGePoint2d& b) const {
    return (a - Center()).angleTo(b - Center()) * m_radius;
}

}  // namespace TevGis::Topology
