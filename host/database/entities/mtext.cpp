/*
 * Measures, transforms and files a text of several lines that hangs by one point of its box. The
 * extents are first laid out flat, with that point at the origin, and then carried into the world
 * by location, direction and normal. The direction has to keep unit length, because its length
 * after a transformation is taken as the stretch along the lines.
 */
#include "host/database/entities/mtext.h"

#include <algorithm>
#include <cstdlib>

#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/entities/text_metric.h"
#include "host/database/symbol_tables.h"

namespace {

constexpr int kDxfLeadingText = 3;
constexpr int kDxfColumnWidth = 41;
constexpr int kDxfAttachment = 71;

// A file holds a long text in pieces of this length, and the rest last.
constexpr size_t kPieceLength = 250;

constexpr std::wstring_view kParagraphCode = L"\\P";
constexpr double kLinePitch = 5.0 / 3.0;  // in text heights

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbMText, AcDbEntity, "MTEXT");

Acad::ErrorStatus AcDbMText::getGeomExtents(AcDbExtents& extents) const {
    double width = 0.0;
    double height = m_height;
    // The first line takes one text height and each further one adds 5/3 of it: three lines of
    // height 3 give 3 + 5 + 5 = 13.
    for (std::wstring_view rest = m_contents;; height += kLinePitch * m_height) {
        const size_t end = rest.find(kParagraphCode);
        width = std::max(width, TextWidth(rest.substr(0, end), m_height));
        if (end == rest.npos) break;
        rest.remove_prefix(end + kParagraphCode.size());
    }

    // Attachment 6 gives row 1 and column 2, so the box reaches from -width to 0 and from height /
    // 2 down to -height / 2.
    const auto [row, column] = std::div(m_attachment - kTopLeft, 3);
    const AcGePoint3d topLeft(-width * column / 2.0, height * row / 2.0, 0.0);
    extents.set({topLeft.x, topLeft.y - height, 0.0}, {topLeft.x + width, topLeft.y, 0.0});
    extents.transformBy(
        AcGeMatrix3d().setCoordSystem(m_location, m_direction, m_normal.crossProduct(m_direction), m_normal));
    return Acad::eOk;
}

// It has no width factor: the height follows the scale across the lines, the column the scale along them.
Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& transform) {
    const auto change = PlaneChange::Of(m_normal, transform);
    if (!change) return Acad::eDegenerateGeometry;

    const AcGeVector3d along = transform * m_direction;
    // The squared scale is the change of area, and dividing by the stretch along the lines leaves
    // the one across them: 2 along and 8 across give 16 / 2 = 8.
    m_height *= change->scale * change->scale / along.length();
    m_columnWidth *= along.length();
    m_direction = along.normal();
    m_normal = change->normal;
    m_location.transformBy(transform);
    return Acad::eOk;
}

void AcDbMText::visitReferences(const IdVisitor& visit) {
    AcDbEntity::visitReferences(visit);
    visit(m_styleId);
}

void AcDbMText::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    const DxfFields own = fields.Subclass("AcDbMText");
    for (const DxfGroup& group : own) {
        if (group.code == kDxfLeadingText) m_contents += own.Text(group);
    }
    m_contents += own.Text(AcDb::kDxfText);
    m_styleId = own.Symbol<AcDbTextStyleTable>(AcDb::kDxfTextStyleName);
    m_location = own.Point(kDxfFirstPoint);
    m_normal = ReadNormal(own);
    m_direction = own.Vector(kDxfSecondPoint).normal();
    // The rotation counts only without a direction, and is measured about the normal, which must
    // therefore be read before.
    if (m_direction.isZeroLength()) m_direction = DirectionInPlane(own.Angle(kDxfRotation), m_normal);
    m_height = own.Real(kDxfTextHeight, m_height);
    m_columnWidth = own.Real(kDxfColumnWidth);
    m_attachment = std::clamp(own.Int(kDxfAttachment), kTopLeft, kBottomRight);
}

void AcDbMText::dxfOutFields(DxfOutput& out) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbMText");
    out.Point(kDxfFirstPoint, m_location);
    out.Real(kDxfTextHeight, m_height);
    out.Real(kDxfColumnWidth, m_columnWidth);
    out.Int(kDxfAttachment, m_attachment);
    std::wstring_view rest = m_contents;
    // A text of 600 characters leaves as 250, 250 and 100; one of exactly 250 goes whole into the
    // last group.
    for (; rest.size() > kPieceLength; rest.remove_prefix(kPieceLength)) {
        out.Text(kDxfLeadingText, rest.substr(0, kPieceLength));
    }
    out.Text(AcDb::kDxfText, rest);
    out.Symbol(AcDb::kDxfTextStyleName, m_styleId);
    WriteNormal(out, m_normal);
    out.Vector(kDxfSecondPoint, m_direction);
}
