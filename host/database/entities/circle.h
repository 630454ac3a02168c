// A circle, and what it shares with an arc.
#pragma once

#include "host/database/entities/curve.h"

// An arc is no kind of circle, so the two have this base between them.
class CircularEntity : public AcDbCurve {
public:
    AcGePoint3d center() const { return m_centre; }
    double radius() const { return m_radius; }
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& centre) { return Assign(m_centre, centre); }
    Acad::ErrorStatus setRadius(double radius);  // greater than 0

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

protected:
    CircularEntity() = default;
    CircularEntity(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);

    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

private:
    AcGePoint3d m_centre;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_radius = 0.0;
};

class AcDbCircle : public CircularEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCircle);

    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius)
        : CircularEntity(centre, normal, radius) {}

    bool isClosed() const override { return true; }
    CurveChain chain() const override;
};
