/*
 * Draws a dimension as a picture of simple entities and carries it to and from DXF. The derived
 * class turns its defining points into a DimensionFigure, and Compose builds the line, extension
 * lines, arrows and text from that and the sizes of the style. The base class keeps the points in
 * one list, each with its group code, so moving, reading and writing them is done once for all
 * kinds. Whatever changes the points or the rotation has to do so before Redraw.
 */
#include "host/database/entities/dimension.h"

#include "host/database/database.h"
#include "host/database/entities/dimension_figure.h"
#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/entities/line.h"
#include "host/database/entities/quadrilateral.h"
#include "host/database/host_access.h"
#include "host/database/symbol_tables.h"
#include "host/geometry/angle.h"
#include "host/geometry/line.h"
#include "host/os/format.h"

namespace {

constexpr int kDxfStyleName = 3;
constexpr int kDxfLinePoint = 10;
constexpr int kDxfTextMiddle = 11;
constexpr int kDxfFirstOrigin = 13;
constexpr int kDxfSecondOrigin = 14;
constexpr int kDxfVertex = 15;
constexpr int kDxfArcPoint = 16;
constexpr int kDxfMeasurement = 42;
constexpr int kDxfAttachment = 71;

constexpr int kOwnsBlockFlag = 32;
constexpr int kMiddleCentre = 5;

// The sizes that a dimension style gives.
struct Sizes {
    double arrow;
    double originGap;
    double overshoot;
    double textHeight;
    double textGap;
};

// Each size falls back to a fixed value when the style cannot be found or lacks the setting.
Sizes SizesOf(AcDbObjectId styleId) {
    enum Code { kScale = 40, kArrow = 41, kOriginGap = 42, kOvershoot = 44, kTextHeight = 140, kTextGap = 147 };
    const auto* style = PeekObject<AcDbDimStyleTableRecord>(styleId);
    const auto setting = [&](Code code, double fallback) {
        return style ? style->realSetting(code, fallback) : fallback;
    };
    // A scale of 0 or less counts as 1, since it would make the sizes vanish or turn negative.
    // With a scale of 2, an arrow of 0.18 is drawn 0.36 long.
    const double scale = setting(kScale, 1.0) > 0.0 ? setting(kScale, 1.0) : 1.0;
    return {.arrow = scale * setting(kArrow, 0.18),
            .originGap = scale * setting(kOriginGap, 0.0625),
            .overshoot = scale * setting(kOvershoot, 0.18),
            .textHeight = scale * setting(kTextHeight, 0.18),
            .textGap = scale * setting(kTextGap, 0.09)};
}

void AddExtensionLine(const AcGePoint3d& origin, const AcGePoint3d& end, const Sizes& sizes, OwnedEntities& picture) {
    // A point closer to the line than the gap gets no extension line, which would otherwise start
    // beyond the line. The slack also keeps a near-zero vector from being normalised when the gap
    // is 0.
    if (origin.distanceTo(end) <= std::max(sizes.originGap, SlackAt(end))) return;
    const AcGeVector3d outward = (end - origin).normal();
    // From an origin at y = 0 to a line at y = 10, a gap of 0.0625 and an overshoot of 0.18 give a
    // line from 0.0625 to 10.18.
    picture.push_back(std::make_unique<AcDbLine>(origin + outward * sizes.originGap, end + outward * sizes.overshoot));
}

// At the start of the line.
void AddArrow(const AcGeCurve3d& line, const Sizes& sizes, OwnedEntities& picture) {
    constexpr double kHalfWidthPerLength = 1.0 / 6.0;
    const AcGePoint3d tip = line.startPoint();
    const AcGeVector3d shaft = line.derivativeAt(line.startParam()).normal() * sizes.arrow;
    // The barb is at right angles to the shaft in plan, and goes to both sides of it: an arrow
    // 0.18 long is 0.06 wide at its back.
    const AcGeVector3d barb = AcGeVector3d::kZAxis.crossProduct(shaft) * kHalfWidthPerLength;
    if (!shaft.isZeroLength())
        picture.push_back(std::make_unique<AcDbSolid>(tip, tip + shaft + barb, tip + shaft - barb));
}

// The text stands above the middle of the line, and reads from the left or from below.
struct TextPlace {
    AcGePoint3d middle;
    double rotation;
};

TextPlace PlaceText(const AcGeCurve3d& line, const Sizes& sizes) {
    constexpr double kSlackOfVertical = 1e-6;
    const double halfway = (line.startParam() + line.endParam()) / 2.0;
    const AcGeVector3d heading = line.derivativeAt(halfway);
    // Brings the heading to within a quarter turn of zero, so that text is never upside down: 135
    // degrees becomes -45, and 180 becomes 0. The slack moves the seam just past the vertical, so
    // headings of 90 and -90 both give 90 despite small rounding errors.
    const double rotation =
        std::remainder(std::atan2(heading.y, heading.x) - kSlackOfVertical, kHalfTurn) + kSlackOfVertical;
    const AcGeVector3d up(-std::sin(rotation), std::cos(rotation), 0.0);
    // The point is the middle of the text, hence half its height on top of the gap: 0.09 + 0.18 /
    // 2 = 0.18 above the line.
    return {line.evalPoint(halfway) + up * (sizes.textGap + sizes.textHeight / 2.0), rotation};
}

CString ShownText(CString text, const DimensionFigure& figure) {
    const CString measured = figure.line.isRound() ? FormatText(L"%.0f\u00B0", DegreesOf(figure.Measurement()))
                                                   : FormatText(L"%.2f", figure.Measurement());
    // Each "<>" is replaced, so "L=<>" with a length of 12.5 shows "L=12.50". A text without the
    // mark is shown as it stands, whatever the measurement.
    text.Replace(L"<>", measured);
    return text.IsEmpty() ? measured : text;
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbDimension, AcDbEntity, "DIMENSION");

AcDbDimension::AcDbDimension(Kind kind, std::vector<DefiningPoint> points, std::wstring_view text, AcDbObjectId styleId)
    : ComposedEntity(L"*D"), m_kind(kind), m_points(std::move(points)), m_text(text), m_styleId(styleId) {}

Acad::ErrorStatus AcDbDimension::measurement(double& value) const {
    // Worked out anew from the points at each call; the measurement written to DXF is not read
    // back.
    value = Figure().Measurement();
    return Acad::eOk;
}

OwnedEntities AcDbDimension::Compose() const {
    const DimensionFigure figure = Figure();
    const Sizes sizes = SizesOf(m_styleId);

    OwnedEntities picture;
    // Null for a figure of no size, such as two parallel lines give. The line is then left out,
    // but the text is still drawn.
    if (auto line = EntityFor(figure.line)) picture.push_back(std::move(line));
    AddExtensionLine(figure.startOrigin, figure.line.startPoint(), sizes, picture);
    AddExtensionLine(figure.endOrigin, figure.line.endPoint(), sizes, picture);
    AddArrow(figure.line, sizes, picture);
    // AddArrow puts its tip at the start of a line, so the reversed line brings the second arrow
    // to the other end.
    AddArrow(figure.line.reversed(), sizes, picture);

    const TextPlace place = PlaceText(figure.line, sizes);
    picture.push_back(CentredText(place.middle, ShownText(m_text, figure), {}, sizes.textHeight, place.rotation));
    return picture;
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& transform) {
    // Only the defining points are transformed, and the picture is drawn again from them. Scaling
    // by 2 thus doubles the measured length, while arrows and text keep the sizes of the style.
    for (DefiningPoint& defining : m_points) defining.point.transformBy(transform);
    Redraw();
    return Acad::eOk;
}

void AcDbDimension::onAddedToDatabase() {
    // An id from another database would mean nothing here. It is replaced before the base class is
    // told, so that the style is settled by then.
    if (m_styleId.database() != database()) m_styleId = database()->dimstyle();
    ComposedEntity::onAddedToDatabase();
}

void AcDbDimension::visitReferences(const IdVisitor& visit) {
    AcDbEntity::visitReferences(visit);
    visit(m_styleId);
}

void AcDbDimension::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    ReadBlockName(fields);
    m_text = fields.Text(AcDb::kDxfText);
    m_styleId = fields.Symbol<AcDbDimStyleTable>(kDxfStyleName);
    // The constructor has already laid down the codes, so even a default dimension knows which
    // points to read.
    for (DefiningPoint& defining : m_points) defining.point = fields.Point(defining.dxfCode);
}

void AcDbDimension::dxfOutFields(DxfOutput& out) const {
    const DimensionFigure figure = Figure();
    // The point with group 10 goes among the fields common to all kinds, the others after the
    // subclass mark of their own kind. Hence the two passes over the same list.
    const auto writePoints = [&](bool shared) {
        for (const auto& [code, point] : m_points) {
            if ((code == kDxfLinePoint) == shared) out.Point(code, point);
        }
    };

    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbDimension");
    out.Symbol(AcDb::kDxfName, PictureBlock());
    writePoints(true);
    // The same placing as in Compose, so the written point agrees with the drawn text.
    out.Point(kDxfTextMiddle, PlaceText(figure.line, SizesOf(m_styleId)).middle);
    // The kind stays in the low three bits, clear of the flag: a three-point angular dimension is
    // written as 5 | 32 = 37.
    out.Int(kDxfEntityFlags, m_kind | kOwnsBlockFlag);
    out.Int(kDxfAttachment, kMiddleCentre);
    out.Real(kDxfMeasurement, figure.Measurement());
    // The text goes out with its "<>" unreplaced, so that it still follows the measurement once
    // read again.
    out.Text(AcDb::kDxfText, m_text);
    out.Symbol(kDxfStyleName, m_styleId);
    // A rotated dimension comes under the aligned mark first; its own mark follows in its
    // dxfOutFields, after the rotation.
    out.Subclass(m_kind == kRotated ? "AcDbAlignedDimension" : isA()->name());
    writePoints(false);
}

ACRX_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbDimension, "DIMENSION");

// The order of the list is what the getters rely on through PointAt, here and in the other kinds.
// Moving an entry means changing their indices too.
AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                                           std::wstring_view text, AcDbObjectId styleId)
    : AcDbDimension(kRotated,
                    {{kDxfFirstOrigin, xLine1Point}, {kDxfSecondOrigin, xLine2Point}, {kDxfLinePoint, dimLinePoint}},
                    text, styleId),
      m_rotation(rotation) {}

DimensionFigure AcDbRotatedDimension::Figure() const {
    return LengthFigure(xLine1Point(), xLine2Point(), dimLinePoint(), m_rotation);
}

Acad::ErrorStatus AcDbRotatedDimension::subTransformBy(const AcGeMatrix3d& transform) {
    // The rotation must be turned before the base class is called, because that redraws the
    // picture with it. Only the direction in plan counts: its height is dropped and its length has
    // no effect on the angle.
    const AcGeVector3d direction = transform * DirectionInPlane(m_rotation, AcGeVector3d::kZAxis);
    m_rotation = AngleInPlane({direction.x, direction.y, 0.0}, AcGeVector3d::kZAxis);
    return AcDbDimension::subTransformBy(transform);
}

void AcDbRotatedDimension::dxfInFields(const DxfFields& fields) {
    AcDbDimension::dxfInFields(fields);
    m_rotation = fields.Angle(kDxfRotation);
}

void AcDbRotatedDimension::dxfOutFields(DxfOutput& out) const {
    AcDbDimension::dxfOutFields(out);
    out.Angle(kDxfRotation, m_rotation);
    out.Subclass("AcDbRotatedDimension");
}

ACRX_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbDimension, "DIMENSION");

AcDb3PointAngularDimension::AcDb3PointAngularDimension(const AcGePoint3d& centre, const AcGePoint3d& xLine1Point,
                                                       const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                                                       std::wstring_view text, AcDbObjectId styleId)
    : AcDbDimension(k3PointAngular,
                    {{kDxfVertex, centre},
                     {kDxfFirstOrigin, xLine1Point},
                     {kDxfSecondOrigin, xLine2Point},
                     {kDxfLinePoint, arcPoint}},
                    text, styleId) {}

DimensionFigure AcDb3PointAngularDimension::Figure() const {
    return AngleFigure(centerPoint(), xLine1Point(), xLine2Point(), arcPoint());
}

ACRX_DEFINE_MEMBERS(AcDb2LineAngularDimension, AcDbDimension, "DIMENSION");

// Here group 10 holds the end of the second line, and the arc point has group 16. In the other two
// kinds group 10 is the point that places the line or arc.
AcDb2LineAngularDimension::AcDb2LineAngularDimension(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                                                     const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End,
                                                     const AcGePoint3d& arcPoint, std::wstring_view text,
                                                     AcDbObjectId styleId)
    : AcDbDimension(k2LineAngular,
                    {{kDxfFirstOrigin, xLine1Start},
                     {kDxfSecondOrigin, xLine1End},
                     {kDxfVertex, xLine2Start},
                     {kDxfLinePoint, xLine2End},
                     {kDxfArcPoint, arcPoint}},
                    text, styleId) {}

DimensionFigure AcDb2LineAngularDimension::Figure() const {
    return AngleFigure(AcGeLineSeg3d(xLine1Start(), xLine1End()), AcGeLineSeg3d(xLine2Start(), xLine2End()),
                       arcPoint());
}
