// The 3D polyline: straight lines through space, with an entity for each vertex.
#pragma once

#include "host/database/entities/vertex_polyline.h"

namespace AcDb {

enum Poly3dType { k3dSimplePoly = 0 };

}  // namespace AcDb

class AcDb3dPolylineVertex : public AcDbVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);

    explicit AcDb3dPolylineVertex(const AcGePoint3d& position = {}) : AcDbVertex(position) {}

    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
};

class AcDb3dPolyline : public VertexPolyline {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolyline);

    AcDb3dPolyline() : VertexPolyline(false) {}
    AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& points, bool closed = false);

    CurveChain chain() const override;

    void dxfOutFields(DxfOutput& out) const override;

private:
    // The vertices are all there is to move, and they follow by themselves.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};
