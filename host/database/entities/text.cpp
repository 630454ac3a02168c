#include "host/database/entities/text.h"

#include "host/database/database.h"
#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/entities/text_metric.h"
#include "host/database/host_access.h"
#include "host/database/symbol_tables.h"

namespace {

constexpr int kDxfWidthFactor = 41;
constexpr int kDxfOblique = 51;
constexpr int kDxfMirrorFlags = 71;
constexpr int kDxfHorizontalMode = 72;
constexpr int kDxfVerticalMode = 73;

constexpr int kBackwardFlag = 2;
constexpr int kUpsideDownFlag = 4;

// Where the point that a text stands at lies in its box, as shares of the width and the height.
AcGeVector3d Anchor(AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical) {
    if (horizontal == AcDb::kTextMid) return {0.5, 0.5, 0.0};
    const double x = horizontal == AcDb::kTextCenter ? 0.5 : horizontal == AcDb::kTextRight ? 1.0 : 0.0;
    const double y = vertical == AcDb::kTextVertMid ? 0.5 : vertical == AcDb::kTextTop ? 1.0 : 0.0;
    return {x, y, 0.0};
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbText, AcDbEntity, "TEXT");

AcDbText::AcDbText(const AcGePoint3d& position, std::wstring_view text, AcDbObjectId styleId, double height,
                   double rotation)
    : m_text(text), m_styleId(styleId) {
    m_layout.position = m_layout.alignmentPoint = position;
    m_layout.rotation = rotation;
    setHeight(height);
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId styleId) {
    return PeekObject<AcDbTextStyleTableRecord>(styleId) ? Assign(m_styleId, styleId) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbText::setHeight(double height) {
    return height > 0.0 ? Assign(m_layout.height, height) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
    return factor > 0.0 ? Assign(m_layout.widthFactor, factor) : Acad::eInvalidInput;
}

bool AcDbText::StandsAtPosition() const {
    return m_layout.horizontal == AcDb::kTextLeft && m_layout.vertical == AcDb::kTextBase;
}

AcGeMatrix3d AcDbText::Box() const {
    const AcGeVector3d direction = DirectionInPlane(m_layout.rotation, m_layout.normal);
    AcGeVector3d along = direction * TextWidth(m_text, m_layout.height, m_layout.widthFactor);
    AcGeVector3d up =
        (m_layout.normal.crossProduct(direction) + direction * std::tan(m_layout.oblique)) * m_layout.height;
    if (m_layout.mirrorFlags & kBackwardFlag) along.negate();
    if (m_layout.mirrorFlags & kUpsideDownFlag) up.negate();

    AcGeMatrix3d box;
    if (m_layout.horizontal == AcDb::kTextAlign || m_layout.horizontal == AcDb::kTextFit) {
        return box.setCoordSystem(m_layout.position, m_layout.alignmentPoint - m_layout.position, up, m_layout.normal);
    }
    box.setCoordSystem(StandsAtPosition() ? m_layout.position : m_layout.alignmentPoint, along, up, m_layout.normal);
    return box * AcGeMatrix3d::translation(-Anchor(m_layout.horizontal, m_layout.vertical));
}

Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const {
    extents.set({0.0, 0.0, 0.0}, {1.0, 1.0, 0.0});
    extents.transformBy(Box());
    return Acad::eOk;
}

// Whatever does not keep shapes goes into the width factor and the oblique angle.
Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& transform) {
    const auto change = PlaneChange::Of(m_layout.normal, transform);
    if (!change) return Acad::eDegenerateGeometry;

    const AcGeVector3d direction = DirectionInPlane(m_layout.rotation, m_layout.normal);
    const AcGeVector3d along = transform * direction;
    if (change->keepsShapes) {
        m_layout.height *= change->scale;
    } else {
        const AcGeVector3d stem =
            transform * (m_layout.normal.crossProduct(direction) + direction * std::tan(m_layout.oblique));
        const double heightScale = along.normal().crossProduct(stem).length();
        m_layout.height *= heightScale;
        m_layout.widthFactor *= along.length() / heightScale;
        m_layout.oblique = std::atan2(stem.dotProduct(along.normal()), heightScale);
    }
    m_layout.normal = change->normal;
    m_layout.rotation = AngleInPlane(along, change->normal);
    m_layout.position.transformBy(transform);
    m_layout.alignmentPoint.transformBy(transform);
    return Acad::eOk;
}

void AcDbText::CopyTextFrom(const AcDbText& other) {
    setPropertiesFrom(&other);
    m_text = other.m_text;
    m_styleId = other.m_styleId;
    m_layout = other.m_layout;
}

void AcDbText::onAddedToDatabase() {
    AcDbEntity::onAddedToDatabase();
    if (m_styleId.database() != database()) m_styleId = database()->textstyle();
}

void AcDbText::visitReferences(const IdVisitor& visit) {
    AcDbEntity::visitReferences(visit);
    visit(m_styleId);
}

void AcDbText::dxfInFields(const DxfFields& fields) {
    ReadText(fields, kDxfVerticalMode);
}

void AcDbText::ReadText(const DxfFields& fields, int verticalModeCode) {
    AcDbEntity::dxfInFields(fields);
    const DxfFields own = fields.Subclass("AcDbText");
    m_text = own.Text(AcDb::kDxfText);
    m_styleId = own.Symbol<AcDbTextStyleTable>(AcDb::kDxfTextStyleName);
    m_layout.normal = ReadNormal(own);
    m_layout.position = ReadPlanePoint(own, kDxfFirstPoint, m_layout.normal);
    m_layout.alignmentPoint =
        ReadPlanePoint(own, own.Has(kDxfSecondPoint) ? kDxfSecondPoint : kDxfFirstPoint, m_layout.normal);
    setHeight(own.Real(kDxfTextHeight));
    setWidthFactor(own.Real(kDxfWidthFactor));
    m_layout.rotation = own.Angle(kDxfRotation);
    m_layout.oblique = own.Angle(kDxfOblique);
    m_layout.mirrorFlags = own.Int(kDxfMirrorFlags);
    m_layout.horizontal = static_cast<AcDb::TextHorzMode>(own.Int(kDxfHorizontalMode));
    m_layout.vertical = static_cast<AcDb::TextVertMode>(fields.Int(verticalModeCode));
}

void AcDbText::dxfOutFields(DxfOutput& out) const {
    WriteTextWithoutVerticalMode(out);
    out.Subclass("AcDbText");
    out.Int(kDxfVerticalMode, m_layout.vertical);
}

void AcDbText::WriteTextWithoutVerticalMode(DxfOutput& out) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbText");
    WritePlanePoint(out, kDxfFirstPoint, m_layout.position, m_layout.normal);
    out.Real(kDxfTextHeight, m_layout.height);
    out.Text(AcDb::kDxfText, m_text);
    out.Angle(kDxfRotation, m_layout.rotation);
    out.Real(kDxfWidthFactor, m_layout.widthFactor);
    out.Angle(kDxfOblique, m_layout.oblique);
    out.Symbol(AcDb::kDxfTextStyleName, m_styleId);
    out.Int(kDxfMirrorFlags, m_layout.mirrorFlags);
    out.Int(kDxfHorizontalMode, m_layout.horizontal);
    if (!StandsAtPosition()) WritePlanePoint(out, kDxfSecondPoint, m_layout.alignmentPoint, m_layout.normal);
    WriteNormal(out, m_layout.normal);
}
