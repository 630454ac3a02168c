// The 2D polyline: lines and arcs in one plane, with an entity for each vertex.
#pragma once

#include "host/database/entities/vertex_polyline.h"

namespace AcDb {

enum Poly2dType { k2dSimplePoly = 0 };

}  // namespace AcDb

// Its position is in the plane of its polyline, whose elevation holds over its z.
class AcDb2dVertex : public AcDbVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDb2dVertex);

    explicit AcDb2dVertex(const AcGePoint3d& position = {}, double bulge = 0.0, double startWidth = 0.0,
                          double endWidth = 0.0)
        : AcDbVertex(position), m_bulge(bulge), m_startWidth(startWidth), m_endWidth(endWidth) {}

    double bulge() const { return m_bulge; }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    friend class AcDb2dPolyline;

    // Only the polyline knows the plane, so it moves its vertices itself.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    BulgedVertex Corner() const { return {InPlan(position()), m_bulge, m_startWidth, m_endWidth}; }
    void SetCorner(const BulgedVertex& corner);

    double m_bulge;
    double m_startWidth;
    double m_endWidth;
};

class AcDb2dPolyline : public VertexPolyline {
public:
    ACRX_DECLARE_MEMBERS(AcDb2dPolyline);

    AcDb2dPolyline() : VertexPolyline(false) {}
    AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& points, double elevation = 0.0, bool closed = false,
                   double startWidth = 0.0, double endWidth = 0.0, const AcGeDoubleArray* bulges = nullptr);

    Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex) { return Append(vertex); }

    double elevation() const { return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation) { return Assign(m_elevation, elevation); }
    AcGeVector3d normal() const { return m_normal; }

    CurveChain chain() const override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    std::vector<BulgedVertex> Corners() const;

    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0.0;
    double m_startWidth = 0.0;  // of the vertices that have none of their own
    double m_endWidth = 0.0;
};
