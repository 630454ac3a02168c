/*
 * Draws the walls of one manhole unfolded, with its pipes, and collects the ids of the created
 * entities. DrawManholeScheme gathers the sections linked to the node and passes them to
 * DrawSchemeWithSections, which reads the settings and sizes under a document lock and refuses
 * with a message when the catalog item or the height is missing. ListPipes then gives the sections
 * a turn measured from the outflow, and SchemeDrawer uses that turn to pick a wall of a
 * rectangular manhole or a place along the band of a round one. ReadSizes converts metres to
 * drawing units, so the drawing steps work in drawing units.
 */
#include "catalog/manholes/manhole_scheme.h"

#include <cmath>

#include "catalog/manholes/line_pen.h"
#include "catalog/manholes/manhole_heights.h"
#include "catalog/manholes/manhole_registry.h"
#include "catalog/manholes/scheme_geometry.h"
#include "catalog/manholes/scheme_settings.h"
#include "catalog/model/catalog_keys.h"
#include "data/config/module_configuration.h"
#include "data/properties/properties_ex.h"
#include "foundation/cad/document_lock.h"
#include "foundation/cad/entity_factories.h"
#include "host/editor/command_line.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/section.h"

namespace TevGis::Data {
namespace {

using Topology::CNode;
using Topology::NodePtr;
using Topology::SectionPtr;

constexpr uint32_t kNoItemMessage = 8343;
constexpr uint32_t kNoHeightMessage = 8344;
constexpr int kTerrainColor = 3;

// The message text serves as the format string and gets the node's name as its single argument.
// The result is 0 so that a caller can refuse in one return statement.
int Refuse(uint32_t message, const CNode& node) {
    acutPrintf(L"\n" + MessageText(message), node.GetName());
    return 0;
}

// The turn is in radians, since DrawRound multiplies it by the radius to get an arc length. It
// stays 0 for the outflow, from which the other turns are measured.
struct PipeAtNode {
    SectionPtr section;
    double turn = 0.0;
    bool isOutflow = false;
};

// Where nothing flows out, the turns are taken from the X axis.
std::vector<PipeAtNode> ListPipes(const SchemeSections& sections) {
    // Points from the start of a section to its end, which is away from the node for a section
    // that starts here. Sections that end here are negated below, so that both kinds are compared
    // as directions leaving the node.
    const auto directionOf = [](const SectionPtr& section) {
        return section->GetEndPoint() - section->GetStartPoint();
    };
    const SectionPtr outflow = sections.starting.empty() ? nullptr : sections.starting.front();
    const AcGeVector3d reference = outflow ? directionOf(outflow) : AcGeVector3d::kXAxis;

    std::vector<PipeAtNode> pipes;
    if (outflow) pipes.push_back({.section = outflow, .isOutflow = true});
    // Entry 0 was handled above as the outflow. If that entry is empty, the later ones are still
    // listed as ordinary pipes and none of them becomes the outflow.
    for (size_t i = 1; i < sections.starting.size(); ++i) {
        const SectionPtr& section = sections.starting[i];
        if (section) pipes.push_back({section, TurnFromOutflow(reference, directionOf(section))});
    }
    for (const SectionPtr& section : sections.ending) {
        if (section) pipes.push_back({section, TurnFromOutflow(reference, -directionOf(section))});
    }
    return pipes;
}

// In drawing units.
struct ManholeSizes {
    double diameter = 0.0;
    double sideA = 0.0;
    double sideB = 0.0;
    WallHeights heights;
    double wallHeight = 0.0;
};

// The nominal diameter stands in for a diameter or side that the item does not give. The item must
// have properties, which DrawSchemeWithSections checks before it calls this.
ManholeSizes ReadSizes(const CNode& node, const CatalogItemPtr& item, double nominal, double height,
                       const DrawingUnits& units) {
    const CPropertiesEx& properties = *item->GetProperties();
    double terrain = 0.0;
    // A node without a terrain elevation gets kNoTerrain, which is a marker and not a length, so
    // it is not converted.
    const bool hasTerrain = node.ReadTerrainElevation(terrain, Topology::kFirstTerrainIndex);
    const WallHeights heights{.total = units.FromMetres(height),
                              .cover = units.FromMetres(ReadManholeCover(&node)),
                              .bed = units.FromMetres(ReadManholeBed(&node)),
                              .terrainLevel = hasTerrain ? units.FromMetres(terrain) : kNoTerrain};
    // The item gives the height of one part of the manhole. If that is the lower part, it is the
    // wall height as it stands; otherwise it is taken off the terrain height. With Terrain() at -3
    // and a given part of 1, the wall becomes 2 high.
    const double givenPart = units.FromMetres(properties.GetDouble(ItemKey::kManholePartHeight, 0.0, kHiddenValue));

    return {.diameter = units.FromMetres(properties.GetDouble(ItemKey::kManholeDiameter, nominal, kHiddenValue)),
            .sideA = units.FromMetres(properties.GetDouble(ItemKey::kManholeSideA, nominal, kShownValue)),
            .sideB = units.FromMetres(properties.GetDouble(ItemKey::kManholeSideB, nominal, kShownValue)),
            .heights = heights,
            .wallHeight = GivesLowerPart(properties) ? givenPart : std::abs(heights.Terrain()) - givenPart};
}

// Keeps references to the settings, the node and the id array, so it must not outlive them.
class SchemeDrawer {
public:
    SchemeDrawer(const SchemeSettings& settings, const NodePtr& node, const ManholeSizes& sizes, AcDbObjectIdArray& ids)
        : m_settings(settings), m_node(node), m_sizes(sizes), m_ids(ids) {}

    // The outflow goes straight to the wall chosen in the settings. The other pipes get their wall
    // from WallAtTurn, which needs that same outflow wall as its starting point.
    void DrawRectangular(const AcGePoint3d& centre, const std::vector<PipeAtNode>& pipes) {
        const RectScheme scheme{centre, m_sizes.sideA, m_sizes.sideB, m_sizes.wallHeight};
        for (const SchemeLine& line : scheme.TerrainLines(m_sizes.heights.Terrain())) DrawTerrainIfShown(line);
        for (const AcGePoint3dArray& outline : scheme.Outlines()) DrawOutline(outline);
        for (const PipeAtNode& pipe : pipes) {
            const int outflowWall = m_settings.outflowWall;
            DrawPipeOnWall(pipe.section, centre, pipe.isOutflow ? outflowWall : WallAtTurn(pipe.turn, outflowWall));
        }
    }

    void DrawRound(const AcGePoint3d& centre, const std::vector<PipeAtNode>& pipes) {
        const RoundScheme scheme{centre, m_sizes.diameter, m_sizes.wallHeight};
        const double radius = m_sizes.diameter / 2.0;
        DrawOutline(scheme.Band());
        DrawTerrainIfShown(scheme.TerrainLine(m_sizes.heights.Terrain()));
        AcDbObjectId plan;
        Keep(CreateCircle(plan, scheme.PlanCentre(), radius, AcGeVector3d::kZAxis));
        // On the unrolled band a turn becomes an arc length: a radius of 500 and a turn of pi/2
        // give an offset of about 785. The outflow, with turn 0, gets offset 0.
        for (const PipeAtNode& pipe : pipes) DrawPipeOnBand(pipe.section, scheme.BandFoot(), radius * pipe.turn);
    }

private:
    // Drops the null id left when nothing was created, so that it does not end up in the caller's
    // array.
    void Keep(AcDbObjectId id) {
        if (!id.isNull()) m_ids.append(id);
    }

    // The z of the first point stands for the whole outline, which must therefore hold at least
    // one point. The polyline is left open, so an outline that should look closed has to repeat
    // its first point.
    void DrawOutline(const AcGePoint3dArray& outline) {
        AcDbObjectId id;
        Keep(CreateLightPolyline(id, outline, outline.first().z, /*closed=*/0));
    }

    void DrawTerrainIfShown(const SchemeLine& line) {
        if (m_settings.levels.flags & LevelFlag::kBelowTerrain) LinePen{kTerrainColor}.Draw(line[0], line[1], m_ids);
    }

    void DrawPipeOnWall(const SectionPtr& section, const AcGePoint3d& centre, int wall) {
        // Both bindings go by position. Reordering the fields of either struct would silently give
        // these names other values wherever the types still fit.
        const auto& [units, outflowWall, levels, pipes] = m_settings;
        // Here terrain is the stored terrainLevel, possibly kNoTerrain, and not the result of
        // Terrain() that places the terrain lines.
        const auto& [height, cover, bed, terrain] = m_sizes.heights;
        IManholeTypePlugin::DrawPipeOnRectWall(
            m_node, section, centre, units.scale, units.unit, m_sizes.sideB, levels.flags != 0, height, cover, bed,
            wall, terrain, levels.distance, pipes.crossPipe, m_ids, pipes.arrowSize, &pipes.data, pipes.text.height,
            pipes.text.color, pipes.text.style, pipes.textOffsetX, pipes.textOffsetY);
        // Takes terrain before bed, while the call above takes bed first. All of them are plain
        // numbers, so a swap would still compile.
        IManholeTypePlugin::DrawRectWallLevels(m_node, section, centre, units.scale, units.unit, wall, m_sizes.sideA,
                                               m_sizes.sideB, height, cover, terrain, bed, levels.dimensionStyle,
                                               pipes.text.style, levels.mark.height, levels.mark.style,
                                               levels.mark.color, levels.distance, levels.flags, m_ids);
    }

    // The counterpart of DrawPipeOnWall for a round manhole. Both calls get the same offset, which
    // keeps the level marks in line with their pipe.
    void DrawPipeOnBand(const SectionPtr& section, const AcGePoint3d& foot, double offset) {
        const auto& [units, outflowWall, levels, pipes] = m_settings;
        const auto& [height, cover, bed, terrain] = m_sizes.heights;
        IManholeTypePlugin::DrawPipeOnRoundWall(
            m_node, section, foot, units.scale, units.unit, height, cover, bed, terrain, offset, levels.distance,
            levels.flags != 0, pipes.crossPipe, m_ids, pipes.arrowSize, &pipes.data, pipes.text.height,
            pipes.text.color, pipes.text.style, pipes.textOffsetX, pipes.textOffsetY);
        IManholeTypePlugin::DrawRoundWallLevels(m_node, section, foot, units.scale, units.unit, offset,
                                                m_sizes.diameter, height, cover, terrain, bed, levels.dimensionStyle,
                                                pipes.text.style, levels.mark.height, levels.mark.style,
                                                levels.mark.color, levels.distance, levels.flags, m_ids);
    }

    const SchemeSettings& m_settings;
    const NodePtr& m_node;
    // A copy, because DrawSchemeWithSections passes in a temporary that is gone once the
    // constructor returns.
    const ManholeSizes m_sizes;
    AcDbObjectIdArray& m_ids;
};

// A linked entity that is not a section becomes an empty entry, and the ending list gets its one
// entry even when nothing was found. ListPipes relies on its own null checks to pass over these.
SchemeSections LinkedSections(const CNode& node) {
    std::vector<boost::shared_ptr<Topology::CEntity>> starting;
    boost::shared_ptr<Topology::CEntity> ending;
    node.CollectLinkedEntities(starting);
    node.QueryLinkedEntity(ending);

    SchemeSections sections;
    for (const auto& entity : starting) {
        sections.starting.push_back(boost::dynamic_pointer_cast<Topology::CSection>(entity));
    }
    sections.ending.push_back(boost::dynamic_pointer_cast<Topology::CSection>(ending));
    return sections;
}

}  // namespace

// Returns 1 after drawing and 0 after a refusal, which leaves ids untouched. The node must not be
// null. An item passed in takes precedence, and the node's own is looked up only without one.
int DrawSchemeWithSections(IManholeTypePlugin& plugin, const CPropertiesEx& settings, const NodePtr& node,
                           CatalogItemPtr item, const SchemeSections& sections, const AcGePoint3d& position,
                           AcDbObjectIdArray& ids) {
    const CDocumentLock lock;
    const SchemeSettings scheme = ReadSchemeSettings(DrawingSettings(&settings));
    if (!item) item = node->GetManholeCatalogItem();
    if (!item || !item->GetProperties()) return Refuse(kNoItemMessage, *node);
    // Plug-ins are asked for the diameter before the height, also when the height then refuses the drawing.
    const double nominal = CManholePluginRegistry::GetInstance()->GetDiameter(item);
    const double height = plugin.GetHeight(node, item);
    if (height == 0.0) return Refuse(kNoHeightMessage, *node);

    SchemeDrawer drawer(scheme, node, ReadSizes(*node, item, nominal, height, scheme.units), ids);
    if (plugin.GetShapeKind(item) == IManholeTypePlugin::kRectangular) {
        drawer.DrawRectangular(position, ListPipes(sections));
    } else {
        drawer.DrawRound(position, ListPipes(sections));
    }
    return 1;
}

int IManholeTypePlugin::DrawManholeScheme(Settings settings, Node node, CatalogItemPtr item,
                                          const AcGePoint3d& position, AcDbObjectIdArray& ids) {
    // Both are dereferenced in the next statement, so a missing one ends the call here, without a
    // message.
    if (!node || !settings) return 0;
    return DrawSchemeWithSections(*this, *settings, node, std::move(item), LinkedSections(*node), position, ids);
}

}  // namespace TevGis::Data
