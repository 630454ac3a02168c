// The flat area inside a closed chain of curves.
#pragma once

#include "host/geometry/curve_chain.h"

class Profile {
public:
    // No answer when the loop is not flat or encloses nothing.
    static std::optional<Profile> Inside(CurveChain loop);

    const CurveChain& Outline() const { return m_outline; }
    double Area() const { return m_areaVector.length(); }
    // The outline runs anticlockwise about the plane's normal.
    AcGePlane Plane() const { return {m_outline.front().startPoint(), m_areaVector}; }
    bool IsInPlane(const AcGePoint3d& point) const;
    bool Contains(const AcGePoint3d& point) const;

private:
    explicit Profile(CurveChain outline);

    CurveChain m_outline;
    AcGeVector3d m_areaVector;
};
