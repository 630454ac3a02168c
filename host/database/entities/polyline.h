// The light polyline: lines and arcs in one plane, with its vertices held in place.
#pragma once

#include <vector>

#include "host/database/entities/curve.h"
#include "host/geometry/arc.h"

// Two-dimensional points are in the polyline's plane, three-dimensional ones in the world. An index that names no
// vertex gives eInvalidIndex.
class AcDbPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline);

    enum SegType {
        kLine,
        kArc,
        kCoincident,  // both ends are the same point
        kPoint,       // the only vertex
        kEmpty,       // no segment starts there
    };

    // A negative width stands for the polyline's own.
    static constexpr double kDefaultWidth = -1.0;

    unsigned numVerts() const { return static_cast<unsigned>(m_vertices.size()); }
    Acad::ErrorStatus addVertexAt(unsigned index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = kDefaultWidth, double endWidth = kDefaultWidth);
    Acad::ErrorStatus removeVertexAt(unsigned index);
    // Keeps that many of the first vertices when they are to be reused, else none.
    Acad::ErrorStatus reset(bool reuse, unsigned vertexCount);
    void minimizeMemory() { m_vertices.shrink_to_fit(); }

    Acad::ErrorStatus getPointAt(unsigned index, AcGePoint2d& point) const;
    Acad::ErrorStatus getPointAt(unsigned index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(unsigned index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned index, double startWidth, double endWidth);
    bool hasBulges() const;

    // The segment that starts at a vertex; eInvalidIndex when it is of another type.
    SegType segType(unsigned index) const;
    Acad::ErrorStatus getLineSegAt(unsigned index, AcGeLineSeg3d& line) const;
    Acad::ErrorStatus getArcSegAt(unsigned index, AcGeCircArc2d& arc) const;
    Acad::ErrorStatus getArcSegAt(unsigned index, AcGeCircArc3d& arc) const;

    bool isClosed() const override { return m_closed; }
    double elevation() const { return m_elevation; }
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setClosed(bool closed) { return Assign(m_closed, closed); }
    Acad::ErrorStatus setElevation(double elevation) { return Assign(m_elevation, elevation); }

    CurveChain chain() const override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    Acad::ErrorStatus CheckChangeAt(unsigned index) const;
    AcGePoint2d PointAfter(unsigned index) const { return m_vertices[(index + 1) % m_vertices.size()].point; }
    AcGeCurve3d SegmentAt(unsigned index) const;

    std::vector<BulgedVertex> m_vertices;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0.0;
    bool m_closed = false;
};
