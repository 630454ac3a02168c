// A circular arc, which runs anticlockwise about its normal from its start angle to its end angle.
#pragma once

#include "host/database/entities/circle.h"

class AcDbArc : public CircularEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbArc);

    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle)
        : AcDbArc(centre, AcGeVector3d::kZAxis, radius, startAngle, endAngle) {}
    AcDbArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);

    // From 0 up to a full turn. An arc whose angles are equal goes all the way round.
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    Acad::ErrorStatus setStartAngle(double angle);
    Acad::ErrorStatus setEndAngle(double angle);

    CurveChain chain() const override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
