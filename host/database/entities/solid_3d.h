// A solid body, which keeps how it was made. DXF holds solids in a modeller's own form, so they are not written.
#pragma once

#include "host/database/entities/curve.h"
#include "host/database/entities/region.h"
#include "host/geometry/body.h"

namespace AcDb {

enum BoolOperType { kBoolUnite, kBoolSubtract };

}  // namespace AcDb

class AcDb3dSolid : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dSolid);

    // Along the region's normal, or against it for a negative height. Only a taper angle of 0 is carried out.
    Acad::ErrorStatus extrude(const AcDbRegion* region, double height, double taperAngle = 0.0);
    Acad::ErrorStatus extrudeAlongPath(const AcDbRegion* region, const AcDbCurve* path, double taperAngle = 0.0);

    // Both must be open for write; the other solid is left empty.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDb3dSolid* other);

    bool isNull() const { return !m_body; }
    bool contains(const AcGePoint3d& point) const { return m_body && m_body->Contains(point); }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    bool hasDxfForm() const override { return false; }

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus Sweep(const AcDbRegion& region, CurveChain path, double taperAngle);

    Body::Pointer m_body;
};
