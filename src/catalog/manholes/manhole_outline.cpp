// Draws the outlines of manholes, and of the elements of prefabricated ones, from their line segments.

#include "catalog/manholes/drawing_settings.h"
#include "catalog/manholes/line_pen.h"
#include "catalog/manholes/manhole_levels.h"
#include "catalog/manholes/manhole_registry.h"
#include "foundation/cad/document_lock.h"
#include "foundation/cad/entity_erasing.h"
#include "foundation/cad/entity_factories.h"
#include "foundation/cad/groups.h"
#include "foundation/cad/hatches.h"
#include "foundation/text/guid.h"
#include "topology/entities/node.h"

namespace TevGis::Data {
namespace {

constexpr int kRed = 1;

// Takes a point of the outline into the drawing's XY plane.
struct Placement {
    // Its z is not used, so a caller that wants to keep a height must put it back.
    AcGePoint3d base;
    double scaleX;
    double scaleY;

    // With a base of (10, 5) and both scales 2, the point (3, 1) lands at (16, 7, 0).
    AcGePoint3d operator()(double x, double y) const { return {x * scaleX + base.x, y * scaleY + base.y, 0.0}; }
    AcGePoint3d operator()(const AcGePoint3d& point) const { return (*this)(point.x, point.y); }
};

LinePen ReadPen(const DrawingSettings& settings, std::wstring_view colorKey, std::wstring_view linetypeKey) {
    return {.color = settings.Int(colorKey, AcCmColor::kWhite),
            .linetype = settings.Linetype(linetypeKey),
            .linetypeScale = settings.Real(L"MAN_LINETYPESCALEFACTOR", 0.1)};
}

// Both kinds of drawing share these inner line settings, while each has its own keys for the outer
// lines.
LinePen ReadInnerPen(const DrawingSettings& settings) {
    return ReadPen(settings, L"MAN_IL_COLOR", L"MAN_IL_TYPE");
}

struct HatchLook {
    CString pattern;
    int color;
    double degrees;
    double scale;
};

// Nothing when hatches are switched off.
std::optional<HatchLook> ReadHatchLook(const DrawingSettings& settings) {
    // The setting is the slope of the lines as they are seen, and the usual pattern slopes by itself.
    constexpr double kPatternSlope = 45.0;
    if (!settings.Int(L"MSMS_MANHOLEHATCH", 1)) return std::nullopt;
    // The pattern's own slope is taken off, so a setting of 45 becomes a rotation of 0 and one of
    // 60 becomes 15.
    return HatchLook{.pattern = settings.Text(L"MSMS_HATCH_TYPE", L"ANSI31"),
                     .color = settings.Int(L"MSMS_HATCH_COLOR", kRed),
                     .degrees = settings.Real(L"MSMS_HATCH_ANGLE", kPatternSlope) - kPatternSlope,
                     .scale = settings.Real(L"MSMS_HATCH_SCALE", 0.1)};
}

void DrawSegments(const std::vector<OutlineSegment>& segments, const Placement& place, const LinePen& pen,
                  AcDbObjectIdArray& ids) {
    for (const OutlineSegment& segment : segments) pen.Draw(place(segment.start), place(segment.end), ids);
}

// The boundary is a copy, because its points are overwritten with their places in the drawing.
void DrawHatch(AcGePoint3dArray boundary, const Placement& place, const HatchLook& look, AcDbObjectIdArray& ids) {
    for (AcGePoint3d& point : boundary) point = place(point);
    AcDbObjectId boundaryId;
    CreateLightPolyline(boundaryId, boundary, 0.0, /*closed=*/0);
    AcDbObjectId id;
    // A hatch that could not be made has a null id, which must not get into the caller's list.
    if (!CreateHatch(id, boundaryId, look.scale, look.degrees, look.pattern, look.color, nullptr).isNull()) {
        ids.append(id);
    }
    // The polyline only serves to make the hatch, so it goes whether or not that succeeded, and
    // its id is never handed out.
    EraseEntity(boundaryId);
}

}  // namespace

int CManholePluginRegistry::DrawManholeOutline(Node node, const std::vector<OutlineSegment>& outer,
                                               const std::vector<OutlineSegment>& inner,
                                               const std::vector<AcGePoint3dArray>& hatchBoundaries, Settings settings,
                                               const AcGeVector2d& extent, AcGePoint3d& base, AcDbObjectIdArray& ids) {
    // Must be a named local, so that the lock is held until the function returns and covers every
    // entity made below.
    const CDocumentLock lock;
    PipeBottom lowest;
    // The levels themselves are not used; the call only tells whether the node has a pipe. On this
    // exit the base point and the ids are unchanged.
    if (!node || !node->GetLowestPipe(lowest.inner, lowest.outer)) return 0;

    const DrawingSettings values(settings.get());
    const LinePen outerPen = ReadPen(values, L"MSMS_MAN_OUT_LC", L"MSMS_MAN_OUT_LT");
    const LinePen innerPen = ReadInnerPen(values);
    const std::optional<HatchLook> hatchLook = ReadHatchLook(values);
    // Outline points are in metres, so this factor is the length of one metre in drawing units,
    // for example 1000 when they are millimetres.
    const double scale = values.Units().FromMetres(1.0);
    const Placement place{base, scale, scale};

    DrawSegments(outer, place, outerPen, ids);
    DrawSegments(inner, place, innerPen, ids);
    if (hatchLook) {
        for (const AcGePoint3dArray& boundary : hatchBoundaries) DrawHatch(boundary, place, *hatchLook, ids);
    }
    // The placement flattens points to z 0, so the old height is put back. At scale 1, a base of
    // (10, 5, 3) and an extent of (2, 0) give (12, 5, 3).
    base = AtHeight(InPlan(place(extent.x, extent.y)), base.z);
    return 1;
}

int CManholePluginRegistry::DrawPrefabricatedManholeElement(double scaleX, double scaleY,
                                                            const std::vector<OutlineSegment>& outer,
                                                            const std::vector<OutlineSegment>& inner, Settings settings,
                                                            const AcGeVector2d& extent, AcGePoint3d& base,
                                                            AcDbObjectIdArray& ids) {
    const CDocumentLock lock;
    const DrawingSettings values(settings.get());
    const LinePen outerPen = ReadPen(values, L"MAN_OL_COLOR", L"MAN_OL_TYPE");
    const LinePen innerPen = ReadInnerPen(values);
    // The factor counts only while MAN_SCALE is not 0, and it stretches x alone. With scaleX 2 and
    // a factor of 1.5, x grows by 3 and y still by scaleY. The extent is stretched too, so the
    // next element starts where this one ends.
    const double widening = values.Int(L"MAN_SCALE", 1) ? values.Real(L"MAN_SCALEFACTOR", 1.0) : 1.0;
    const Placement place{base, scaleX * widening, scaleY};

    // Collected apart from the caller's ids, which may already hold other entities that do not
    // belong in this group.
    AcDbObjectIdArray lines;
    DrawSegments(outer, place, outerPen, lines);
    DrawSegments(inner, place, innerPen, lines);
    ids.append(lines);
    base = place(extent.x, extent.y);

    AcDbObjectId group;
    // The group is a named one, and a fresh GUID keeps its name from clashing with that of an
    // earlier element.
    CreateGroup(group, CreateGuidString(), L"PrefabricatedManholeElement", lines, /*anonymous=*/false);
    return 1;
}

}  // namespace TevGis::Data
