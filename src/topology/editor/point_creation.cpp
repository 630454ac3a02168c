// Creates auxiliary points: additional points on sections, boreholes and elevation points.
#include <cstdint>

#include <boost/smart_ptr/make_shared_object.hpp>

#include "data/config/module_configuration.h"
#include "data/definitions/data_definition.h"
#include "foundation/cad/document_automation.h"
#include "topology/editor/editing_steps.h"
#include "topology/editor/graphics_choice.h"
#include "topology/editor/plan_axis.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/entity_keys.h"
#include "topology/entities/point_kinds.h"
#include "topology/storage/topology_multi_storage.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

using System::CGisSystem;
using System::CSystemManager;

namespace {

// Number of the message text that names an additional point when the caller gives no name.
constexpr uint32_t kAdditionalPointMessage = 7062;
constexpr uint32_t kElevationPointMessage = 7063;

// Has the labels show one terrain elevation for as long as it lives, and any afterwards.
class LabelledTerrain {
public:
    // The index that was set before is not remembered, so two of these must not be nested: the end
    // of the inner one would also end the outer one's choice.
    LabelledTerrain(CTopoEditor& editor, int index) : m_editor(editor) { editor.SetTerrainIndex(index); }
    // A copy would reset the index at its own end, while the original still needs it.
    LabelledTerrain(const LabelledTerrain&) = delete;
    LabelledTerrain& operator=(const LabelledTerrain&) = delete;
    ~LabelledTerrain() { m_editor.SetTerrainIndex(CTopoEditor::kAnyTerrainIndex); }

private:
    CTopoEditor& m_editor;
};

// Fills in the system and the graphics that the caller left open; false when one is still missing.
bool BeginPoint(int nodeType, CGisSystem*& system, const CNodeGfx*& graphics) {
    if (!CTopoEditor::IsPointUpdateOpen()) InvokeActiveDocumentMethod();
    system = GivenOrCurrent(system);
    if (!graphics) graphics = AuxPointGraphics(nodeType);
    return system && graphics;
}

// The node's position with its terrain elevation as the height; false, and the height 0, when it has none.
// The nodes of an axis system carry only the first.
bool ReadTerrainPoint(const CNode& node, int terrainIndex, const CGisSystem& system, AcGePoint3d& out) {
    out = OnGround(node.GetPosition());
    return node.ReadTerrainElevation(out.z,
                                     CSystemManager::IsAxisLineSystem(&system) ? kFirstTerrainIndex : terrainIndex);
}

// Empty when the position is taken.
template <class Point>
NodePtr NewPoint(int nodeType, const AcGePoint3d& position, const CString& name, const wchar_t* guid) {
    if (!CurrentAuxStorage().IsNodePositionFree(nodeType, position)) return {};
    // Only builds the point. Storing it is left to the callers, who wait until its symbol is
    // drawn.
    NodePtr point = boost::make_shared<Point>();
    point->SetNodeType(nodeType);
    // The height is dropped here, so a caller that needs it has to write it as a terrain
    // elevation.
    point->SetPosition(OnGround(position));
    point->SetName(name);
    point->SetGuid(GivenOrNewGuid(guid));
    return point;
}

// The position's height becomes the point's terrain elevation.
NodePtr NewPointOn(const CSection& section, int pointType, const AcGePoint3d& position, int terrainIndex,
                   const CGisSystem& system, const wchar_t* name) {
    NodePtr point = NewPoint<CAdditionalPoint>(NodeType::kAdditionalPoint, position,
                                               name ? CString(name) : MessageText(kAdditionalPointMessage), nullptr);
    // The position is taken, so there is nothing to fill in.
    if (!point) return {};
    point->SetPointType(pointType);
    // One half of the link between the two. StoreOn adds the other half, the point's GUID in the
    // section's list.
    point->SetParentGuid(section.GetGuid());
    point->SetPropertyValue(Key::kSystemId, Data::CDataBox(system.GetId()));
    point->WriteTerrainElevation(position.z, terrainIndex);
    return point;
}

void StoreOn(CSection& section, const NodePtr& point) {
    // The point enters the storage before the section lists it, so that the GUID in the list can
    // already be found there.
    CurrentAuxStorage().AddNode(point);
    CStringArray guids;
    section.GetAdditionalPointGuids(guids);
    guids.Add(point->GetGuid());
    section.SetAdditionalPointGuids(guids);
}

void PublishTerrainChange(const CSection& section, int terrainIndex) {
    // An index without a definition has no data id to report, so no notice goes out.
    if (const auto* definition = CEntityDataDefinitions::GetInstance()->GetTerrainElev(terrainIndex)) {
        PublishValueChange(section, definition->GetId());
    }
}

void GiveElevationToEndNode(const CSection& section, const AcGePoint3d& end, int terrainIndex) {
    // `end` must lie on one of the section's ends, since whatever is not the start is taken for
    // the end. Its height is the elevation to write.
    const bool atStart = PlanAxis(section).IsAtStart(InPlan(end));
    if (const NodePtr& node = atStart ? section.GetStartNodeRef() : section.GetEndNodeRef()) {
        node->WriteTerrainElevation(end.z, terrainIndex);
    }
}

}  // namespace

// Puts a point where the node projects onto the section. The node's terrain elevation travels as
// the height: ReadTerrainPoint puts it there, the projection keeps it, and NewPointOn writes it to
// the new point.
NodePtr CTopoEditor::CreateAdditionalPoint(const SectionPtr& section, const CNode* node, int terrainIndex,
                                           CGisSystem* system, const wchar_t* name, const CNodeGfx* graphics) {
    system = GivenOrCurrent(system);
    if (!system || !node || !section) return {};
    if (!graphics) graphics = AuxPointGraphics(NodeType::kAdditionalPoint);

    // Lives until the function returns, so the symbols drawn below are labelled with this
    // elevation.
    const LabelledTerrain labels(*this, terrainIndex);
    AcGePoint3d source, foot;
    // A node without a terrain elevation gives no point.
    if (!graphics || !ReadTerrainPoint(*node, terrainIndex, *system, source)) return {};
    const int projection = ProjectOntoSectionAxis(section.get(), source, foot);
    // No point is made at an end. In an axis system the node at that end takes over the elevation
    // instead.
    if (projection == Projection::kAtEnd && CSystemManager::IsAxisLineSystem(system)) {
        GiveElevationToEndNode(*section, foot, terrainIndex);
    }
    if (projection != Projection::kInside) return {};

    NodePtr point = NewPointOn(*section, kProjectedPoint, foot, terrainIndex, *system, name);
    if (!point) return {};
    point->SetEndPointGuid(node->GetGuid());
    // Neither the storage nor the section has changed yet, so a point that fails here leaves no
    // trace in them.
    if (!CreateAdditionalPointSymbols({point}, system, graphics, /*setLayer=*/1)) return {};
    StoreOn(*section, point);
    // Comes after StoreOn, so the section already lists the point when the notice goes out.
    PublishTerrainChange(*section, terrainIndex);
    return point;
}

std::vector<NodePtr> CTopoEditor::CreateIntersectionPoints(const SectionPtr& section, const CNode* a, const CNode* b,
                                                           int terrainIndex, int allowOutside, CGisSystem* system,
                                                           const wchar_t* name, const CNodeGfx* graphics) {
    if (!BeginPoint(NodeType::kAdditionalPoint, system, graphics) || !section || !a || !b) return {};
    AcGePoint3d from, to;
    // The results are not used, so unlike in CreateAdditionalPoint, a node without an elevation
    // enters the line with the height 0.
    ReadTerrainPoint(*a, terrainIndex, *system, from);
    ReadTerrainPoint(*b, terrainIndex, *system, to);
    // The crossings are found in plan and have no height. An arc can have two of them.
    const std::vector<AcGePoint2d> crossings =
        PlanAxis(*section).Crossings(InPlan(from), InPlan(to), allowOutside != 0);
    if (crossings.empty()) return {};

    std::vector<NodePtr> points;
    for (const AcGePoint2d& crossing : crossings) {
        AcGePoint3d position;
        // The height comes from the line between the two nodes, not from the section: with 10 and
        // 20 at the nodes, a crossing a quarter of the way along gets 12.5.
        InterpolateAlongSegment(from, to, crossing, position);
        const NodePtr point = NewPointOn(*section, kCrossingPoint, position, terrainIndex, *system, name);
        // A taken position costs only this crossing, and the other one can still get its point.
        if (!point) continue;
        // The point remembers both nodes of the line, where a projected point has just one.
        point->SetEndPoint1Guid(a->GetGuid());
        point->SetEndPoint2Guid(b->GetGuid());
        points.push_back(point);
    }

    const LabelledTerrain labels(*this, terrainIndex);
    CreateAdditionalPointSymbols(points, system, graphics, /*setLayer=*/1);
    // Success is judged for each point by its drawing object, so one failed symbol does not cost
    // the others. Only the points that remain are stored and returned.
    std::erase_if(points, [](const NodePtr& point) { return point->GetObjectId().isNull(); });
    for (const NodePtr& point : points) StoreOn(*section, point);
    // One notice covers all the new points.
    PublishTerrainChange(*section, terrainIndex);
    return points;
}

// Unlike the other points made here, this one is given no terrain elevation, so no index has to be
// set for its labels.
NodePtr CTopoEditor::CreateBoreholePoint(const AcGePoint3d& position, CGisSystem* system, const wchar_t* name,
                                         const CNodeGfx* graphics, const wchar_t* guid) {
    if (!BeginPoint(NodeType::kBoreholePoint, system, graphics)) return {};
    NodePtr point = NewPoint<CBoreholePoint>(NodeType::kBoreholePoint, position, name, guid);
    // The symbol comes before the storage, so a point that could not be drawn is never stored.
    if (!point || !CreateBoreholeSymbols({point}, system, graphics, /*setLayer=*/1)) return {};
    CurrentAuxStorage().AddNode(point);
    return point;
}

NodePtr CTopoEditor::CreateElevationPoint(const AcGePoint3d& position, double elevation, int terrainIndex,
                                          CGisSystem* system, const CNodeGfx* graphics, const wchar_t* guid) {
    if (!BeginPoint(NodeType::kElevationPoint, system, graphics)) return {};
    // The name is always the message text, since callers cannot pass one.
    NodePtr point =
        NewPoint<CElevationPoint>(NodeType::kElevationPoint, position, MessageText(kElevationPointMessage), guid);
    if (!point) return {};
    // Has to precede the drawing, whose labels show the elevation under this index. The value
    // comes from the argument, and the height of the position is not used.
    point->WriteTerrainElevation(elevation, terrainIndex);

    const LabelledTerrain labels(*this, terrainIndex);
    if (!CreateElevationPointSymbols({point}, system, graphics, /*setLayer=*/1)) return {};
    // Reached only once the symbol exists, as with borehole points. An elevation point belongs to
    // no section, so StoreOn is not needed.
    CurrentAuxStorage().AddNode(point);
    return point;
}

}  // namespace TevGis::Topology
