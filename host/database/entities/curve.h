// The base of the entities that are drawn as one line, straight or not, and the questions that they all answer.
#pragma once

#include <memory>

#include "host/database/entity.h"
#include "host/geometry/curve_chain.h"

class AcDbCurve : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCurve);

    virtual bool isClosed() const { return false; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;

    // The way from the start to where the curve first passes the point; ePointNotOnEntity when it never does.
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& distance) const;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest) const;

    // A new curve that the caller deletes. Not for polylines.
    Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& direction,
                                        AcDbCurve*& projected) const;

    // Without the width of a polyline.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // A polyline falls into its lines and arcs.
    Acad::ErrorStatus explode(AcDbEntityArray& parts) const override;
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                    AcGePoint3dArray& points) const override;

    // ---- For the host itself.

    // The curve's shape in world coordinates; all of the above is answered from it.
    virtual CurveChain chain() const = 0;

    // Appends an entity with this curve's properties for each of the shapes that has a size.
    void appendEntitiesFor(const CurveChain& shapes, AcDbEntityArray& entities) const;

protected:
    AcDbCurve() = default;
    AcDbCurve(const AcDbCurve&) = default;
};

// The line, ray, arc, circle or ellipse of that shape; null for a shape without a size.
std::unique_ptr<AcDbCurve> EntityFor(const AcGeCurve3d& shape);
