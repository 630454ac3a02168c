// An area filled with a pattern of lines, or solidly.
#pragma once

#include <vector>

#include "host/database/entity.h"
#include "host/geometry/curve_chain.h"
#include "host/os/cstring.h"

// A family of parallel lines in a hatch's plane.
struct HatchLines {
    double angle = 0.0;
    AcGePoint2d base;
    AcGeVector2d offset;         // from one line to the next
    std::vector<double> dashes;  // gaps are negative; none for unbroken lines
};

// A hatch keeps the shape of its boundaries, and does not follow the entities that gave it.
class AcDbHatch : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbHatch);

    enum HatchLoopType { kDefault = 0, kExternal = 1 };
    enum HatchPatternType : int { kUserDefined = 0, kPreDefined = 1 };
    enum HatchStyle : int { kNormal = 0, kOuter = 1, kIgnore = 2 };

    struct Loop {
        int type;
        CurveChain edges;  // in the hatch's plane
    };

    AcGeVector3d normal() const { return m_normal; }
    double elevation() const { return m_elevation; }
    HatchStyle hatchStyle() const { return m_style; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    Acad::ErrorStatus setElevation(double elevation) { return Assign(m_elevation, elevation); }
    Acad::ErrorStatus setHatchStyle(HatchStyle style) { return Assign(m_style, style); }
    Acad::ErrorStatus setAssociative(bool associative);  // eNotImplementedYet for true

    const CString& patternName() const { return m_patternName; }
    double patternAngle() const { return m_patternAngle; }
    double patternScale() const { return m_patternScale; }
    Acad::ErrorStatus setPattern(HatchPatternType type, std::wstring_view name);
    Acad::ErrorStatus setPatternAngle(double angle) { return Assign(m_patternAngle, angle); }
    Acad::ErrorStatus setPatternScale(double scale);  // greater than 0

    // The curves must close, one loop or several; a single open curve is closed with a line.
    Acad::ErrorStatus appendLoop(int type, const AcDbObjectIdArray& curveIds);
    // With no bulges, or one for each vertex.
    Acad::ErrorStatus appendLoop(int type, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
    int numLoops() const { return static_cast<int>(m_loops.size()); }
    const std::vector<Loop>& loops() const { return m_loops; }

    // Lays the pattern's lines out at its angle and scale. The host has no pattern files: it knows SOLID, LINE, NET
    // and ANSI37, and shows any other name as the diagonal lines of ANSI31.
    Acad::ErrorStatus evaluateHatch(bool underestimateLineCount = false);

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    bool hasDxfForm() const override { return !m_loops.empty(); }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    bool IsSolid() const;

    std::vector<Loop> m_loops;
    std::vector<HatchLines> m_lines;
    CString m_patternName = L"SOLID";
    HatchPatternType m_patternType = kPreDefined;
    HatchStyle m_style = kNormal;
    double m_patternAngle = 0.0;
    double m_patternScale = 1.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0.0;
};
