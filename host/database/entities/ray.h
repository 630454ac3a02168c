// A straight line that starts at a point and has no end, and so no extents.
#pragma once

#include "host/database/entities/curve.h"

class AcDbRay : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbRay);

    AcGePoint3d basePoint() const { return m_base; }
    AcGeVector3d unitDir() const { return m_direction; }
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point) { return Assign(m_base, point); }
    Acad::ErrorStatus setUnitDir(const AcGeVector3d& direction);

    CurveChain chain() const override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    AcGePoint3d m_base;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
};
