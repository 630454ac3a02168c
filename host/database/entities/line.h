// A straight line between two points.
#pragma once

#include "host/database/entities/curve.h"

// Holds the two ends that the setters replace, and hands the line on as a CurveChain, which lets
// code such as a hatch's appendLoop treat it like other curves.
class AcDbLine : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbLine);

    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

    AcGePoint3d startPoint() const { return m_start; }
    AcGePoint3d endPoint() const { return m_end; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point) { return Assign(m_start, point); }
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point) { return Assign(m_end, point); }

    CurveChain chain() const override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    // In world coordinates, since the line has no plane of its own.
    AcGePoint3d m_start;
    AcGePoint3d m_end;
};
