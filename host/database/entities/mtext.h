// A text of several lines, with its formatting codes as the drawing holds them.
#pragma once

#include "host/database/entity.h"
#include "host/os/cstring.h"

class AcDbMText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbMText);

    const CString& contents() const { return m_contents; }
    AcGePoint3d location() const { return m_location; }
    Acad::ErrorStatus setContents(std::wstring_view text) { return Assign(m_contents, text); }
    Acad::ErrorStatus setLocation(const AcGePoint3d& point) { return Assign(m_location, point); }

    // Lines end at paragraph codes only, and the other codes count as characters.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    void visitReferences(const IdVisitor& visit) override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    static constexpr int kTopLeft = 1;
    static constexpr int kBottomRight = 9;

    CString m_contents;
    AcDbObjectId m_styleId;
    AcGePoint3d m_location;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_height = 1.0;
    double m_columnWidth = 0.0;
    int m_attachment = kTopLeft;  // the point of the box that lies at the location, counted row by row
};
