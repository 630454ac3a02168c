// The entities of four corners, which a triangle gives its third twice: the face in space and the filled solid.
#pragma once

#include <array>

#include "host/database/entity.h"

class Quadrilateral : public AcDbEntity {
public:
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

protected:
    static constexpr unsigned kCornerCount = 4;
    using Corners = std::array<AcGePoint3d, kCornerCount>;

    explicit Quadrilateral(const Corners& corners = {}) : m_corners(corners) {}
    Quadrilateral(const Quadrilateral&) = default;

    Acad::ErrorStatus GetCorner(unsigned index, AcGePoint3d& corner) const;
    void ReadCorners(const DxfFields& fields, const AcGeMatrix3d& toWorld);
    void WriteCorners(DxfOutput& out, const AcGeMatrix3d& fromWorld) const;

    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

private:
    Corners m_corners;
};

class AcDbFace : public Quadrilateral {
public:
    ACRX_DECLARE_MEMBERS(AcDbFace);

    AcDbFace() = default;
    // Each flag tells whether the edge that starts at that corner is drawn.
    AcDbFace(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third, const AcGePoint3d& fourth,
             bool firstVisible = true, bool secondVisible = true, bool thirdVisible = true, bool fourthVisible = true);
    AcDbFace(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third, bool firstVisible = true,
             bool secondVisible = true, bool thirdVisible = true, bool fourthVisible = true)
        : AcDbFace(first, second, third, third, firstVisible, secondVisible, thirdVisible, fourthVisible) {}

    Acad::ErrorStatus getVertexAt(unsigned index, AcGePoint3d& corner) const { return GetCorner(index, corner); }
    Acad::ErrorStatus isEdgeVisibleAt(unsigned index, bool& visible) const;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    int m_hiddenEdges = 0;  // a bit for each
};

// Its outline zigzags: first, second, fourth, third corner.
class AcDbSolid : public Quadrilateral {
public:
    ACRX_DECLARE_MEMBERS(AcDbSolid);

    AcDbSolid() = default;
    AcDbSolid(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third, const AcGePoint3d& fourth)
        : Quadrilateral({first, second, third, fourth}) {}
    AcDbSolid(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third)
        : AcDbSolid(first, second, third, third) {}

    Acad::ErrorStatus getPointAt(unsigned index, AcGePoint3d& corner) const { return GetCorner(index, corner); }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
