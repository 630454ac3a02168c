// An ellipse, or an arc of one.
#pragma once

#include "host/database/entities/curve.h"
#include "host/geometry/angle.h"

class AcDbEllipse : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbEllipse);

    AcDbEllipse() : AcDbEllipse({}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0) {}
    // The angles are seen from the centre and count from the major axis.
    AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                double radiusRatio, double startAngle = 0.0, double endAngle = kFullTurn);
    // The curve must be round.
    explicit AcDbEllipse(const AcGeCurve3d& shape) : m_shape(shape.onPrincipalAxes()) {}

    AcGePoint3d center() const { return m_shape.origin(); }
    AcGeVector3d majorAxis() const { return m_shape.u(); }
    AcGeVector3d normal() const { return m_shape.u().crossProduct(m_shape.v()).normal(); }
    double radiusRatio() const;

    bool isClosed() const override;
    CurveChain chain() const override { return {m_shape}; }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    AcGeCurve3d m_shape;
};
