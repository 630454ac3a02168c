// The marks and dimensions that show a pipe's level on the wall of a manhole's scheme.

#include <cmath>

#include "catalog/manholes/manhole_plugin.h"
#include "catalog/manholes/scheme_geometry.h"
#include "catalog/manholes/scheme_settings.h"
#include "data/definitions/entity_values.h"
#include "foundation/cad/entity_factories.h"
#include "foundation/cad/text_extents.h"
#include "host/database/entities/polyline.h"
#include "host/os/format.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/section.h"

namespace TevGis::Data {
namespace {

// The level mark's proportions, in text heights from its tip.
constexpr AcGeVector3d kMarkText{0.2, 1.4, 0.0};
constexpr AcGeVector3d kMarkStemTop{0.0, 2.9, 0.0};
constexpr AcGeVector3d kMarkCorner{-1.2, 1.2, 0.0};

CString MetresText(double metres) {
    return FormatText(L"%.2f", metres);
}

std::optional<double> ReadPipeLevel(const Topology::NodePtr& node, const Topology::SectionPtr& section) {
    if (!node || !section) return std::nullopt;
    const auto& data = *Topology::CEntityDataDefinitions::GetInstance();
    const bool startsHere = section->GetStartNodeGuid() == node->GetGuid();
    return ReadEntityReal(startsHere ? data.GetLevelLine0() : data.GetLevelLine1(), section.get());
}

void DrawLevels(std::optional<double> level, const LevelAxis& axis, const WallHeights& wall, const DrawingUnits& units,
                const SchemeLevelLook& look, AcDbObjectIdArray& ids) {
    // A level finds its place on the wall by its depth below the terrain.
    if (!level || wall.terrainLevel == kNoTerrain) return;
    const double pipe = wall.Of(units.FromMetres(*level));

    const auto measure = [&](double from, double to) {
        AcDbObjectId id;
        ids.append(CreateRotatedDimension(id, axis.At(from), axis.At(to), axis.dimensionLinePoint,
                                          axis.dimensionRotation, MetresText(units.ToMetres(std::abs(to - from))),
                                          look.dimensionStyle));
    };
    if (look.flags & LevelFlag::kMark) {
        IManholeTypePlugin::DrawLevelMark(axis.At(pipe) + axis.markOffset, *level, look.mark.height, look.mark.color,
                                          axis.markRotation, look.mark.style, ids);
    }
    if (look.flags & LevelFlag::kAboveFloor) axis.measuresDownToFloor ? measure(pipe, 0.0) : measure(0.0, pipe);
    if (look.flags & LevelFlag::kBelowTerrain) measure(pipe, wall.Terrain());
    if (look.flags & LevelFlag::kBelowTop) measure(wall.Top(), pipe);
}

}  // namespace

void IManholeTypePlugin::DrawRectWallLevels(Node node, Section section, const AcGePoint3d& position, double scale,
                                            int unit, int wall, double sideA, double sideB, double height, double cover,
                                            double terrain, double bed, AcDbObjectId dimensionStyle,
                                            AcDbObjectId /*textStyle*/, double markHeight, AcDbObjectId markStyle,
                                            int markColor, double distance, int flags, AcDbObjectIdArray& ids) {
    const std::optional<LevelAxis> axis = AxisOnRectWall(position, sideA, sideB, wall, distance);
    if (!axis) return;
    DrawLevels(ReadPipeLevel(node, section), *axis, {height, cover, bed, terrain}, {scale, unit},
               {flags, dimensionStyle, distance, {markHeight, markColor, markStyle}}, ids);
}

void IManholeTypePlugin::DrawRoundWallLevels(Node node, Section section, const AcGePoint3d& bandFoot, double scale,
                                             int unit, double offset, double /*diameter*/, double height, double cover,
                                             double terrain, double bed, AcDbObjectId dimensionStyle,
                                             AcDbObjectId /*textStyle*/, double markHeight, AcDbObjectId markStyle,
                                             int markColor, double distance, int flags, AcDbObjectIdArray& ids) {
    DrawLevels(ReadPipeLevel(node, section), AxisOnBand(bandFoot, offset, distance), {height, cover, bed, terrain},
               {scale, unit}, {flags, dimensionStyle, distance, {markHeight, markColor, markStyle}}, ids);
}

void IManholeTypePlugin::DrawLevelMark(const AcGePoint3d& point, double level, double height, int color,
                                       double rotation, AcDbObjectId textStyle, AcDbObjectIdArray& ids) {
    const CString label = MetresText(level);
    AcDbObjectId textId;
    CEntityPtr<AcDbText> text;
    CreateText(textId, point + kMarkText * height, label, height, 0.0, AcDb::kTextBase, AcDb::kTextLeft,
               AcDbObjectId::kNull, &text);
    if (text) {
        text->setTextStyle(textStyle);
        text->setColorIndex(color);
    }

    // The text has stayed in the standard style when the drawing lacks the one asked for.
    const double width = GetTextExtents(label, height, 0.0, text ? text->textStyle() : textStyle);
    const AcGePoint3d corner = point + kMarkCorner * height;
    AcDbObjectId arrowId;
    CEntityPtr<AcDbPolyline> arrow;
    CreateLightPolyline(arrowId, {point + kMarkStemTop * height, point, corner, {point.x + width, corner.y, point.z}},
                        point.z, /*closed=*/0, &arrow);

    if (rotation != 0.0) {
        const auto turn = AcGeMatrix3d::rotation(rotation, AcGeVector3d::kZAxis, point);
        if (text) text->transformBy(turn);
        if (arrow) arrow->transformBy(turn);
    }
    ids.append(textId);
    ids.append(arrowId);
}

}  // namespace TevGis::Data
