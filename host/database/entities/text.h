// A single line of text.
#pragma once

#include "host/database/entity.h"
#include "host/os/cstring.h"

namespace AcDb {

enum TextHorzMode : int { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode : int { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };

}  // namespace AcDb

// A text that is left-aligned on its base line stands at its position; any other at its alignment point, or between
// the two. One that joins a database without a style gets the standard style.
class AcDbText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbText);

    AcDbText() = default;
    // A height that is not greater than 0 stands for the default.
    AcDbText(const AcGePoint3d& position, std::wstring_view text, AcDbObjectId styleId = {}, double height = 0.0,
             double rotation = 0.0);

    const CString& textString() const { return m_text; }
    AcDbObjectId textStyle() const { return m_styleId; }
    Acad::ErrorStatus setTextString(std::wstring_view text) { return Assign(m_text, text); }
    Acad::ErrorStatus setTextStyle(AcDbObjectId styleId);  // eInvalidInput when the id names no text style

    AcGePoint3d position() const { return m_layout.position; }
    AcGePoint3d alignmentPoint() const { return m_layout.alignmentPoint; }
    AcDb::TextHorzMode horizontalMode() const { return m_layout.horizontal; }
    AcDb::TextVertMode verticalMode() const { return m_layout.vertical; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& point) { return Assign(m_layout.position, point); }
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point) { return Assign(m_layout.alignmentPoint, point); }
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode) { return Assign(m_layout.horizontal, mode); }
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode) { return Assign(m_layout.vertical, mode); }

    double height() const { return m_layout.height; }
    double rotation() const { return m_layout.rotation; }
    double widthFactor() const { return m_layout.widthFactor; }
    double oblique() const { return m_layout.oblique; }
    Acad::ErrorStatus setHeight(double height);  // greater than 0
    Acad::ErrorStatus setRotation(double angle) { return Assign(m_layout.rotation, angle); }
    Acad::ErrorStatus setWidthFactor(double factor);  // greater than 0
    Acad::ErrorStatus setOblique(double angle) { return Assign(m_layout.oblique, angle); }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;
    void visitReferences(const IdVisitor& visit) override;

protected:
    // Takes the text, its style, its place and its properties.
    void CopyTextFrom(const AcDbText& other);

    // Attributes hold the same groups, but their vertical mode under a code of their own.
    void ReadText(const DxfFields& fields, int verticalModeCode);
    void WriteTextWithoutVerticalMode(DxfOutput& out) const;

    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    void onAddedToDatabase() override;

private:
    static constexpr double kDefaultHeight = 0.2;

    struct Layout {
        AcGePoint3d position;
        AcGePoint3d alignmentPoint;
        AcGeVector3d normal = AcGeVector3d::kZAxis;
        double height = kDefaultHeight;
        double rotation = 0.0;
        double widthFactor = 1.0;
        double oblique = 0.0;
        AcDb::TextHorzMode horizontal = AcDb::kTextLeft;
        AcDb::TextVertMode vertical = AcDb::kTextBase;
        int mirrorFlags = 0;
    };

    bool StandsAtPosition() const;
    // Maps the unit square to the text's box.
    AcGeMatrix3d Box() const;

    CString m_text;
    AcDbObjectId m_styleId;
    Layout m_layout;
};
