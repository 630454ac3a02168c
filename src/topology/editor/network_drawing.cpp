// Draws sections, and keeps the symbols of network nodes in step with what the nodes are.
#include "data/config/node_gfx.h"
#include "foundation/cad/entity_factories.h"
#include "host/database/entities/block_reference.h"
#include "topology/editor/drawing_objects.h"
#include "topology/editor/editing_steps.h"
#include "topology/editor/graphics_choice.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_keys.h"
#include "topology/storage/topology_storage.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

using System::CGisSystem;
using System::CSystemManager;

namespace {

// Looked up afresh: the system that an entity remembers may predate a change of its id.
CGisSystem* SystemNamedBy(const CEntity& entity) {
    const auto& id = entity.FindProperty(Key::kSystemId);
    // Null when the entity has no system id, and also when no system has that id.
    return id ? CSystemManager::GetInstance()->FindSystemById(id->GetValue().GetShort()) : nullptr;
}

// The null id for a section that lacks a node, or whose radius cannot span its ends.
AcDbObjectId DrawAxis(const CSection& section, const CGisSystem* system) {
    AcDbObjectId id;
    AcGePoint3d start, middle, end;
    if (!section.GetStartPosition(start) || !section.GetEndPosition(end)) return id;

    if (section.GetKind() == SectionKind::kStraight) {
        // A straight line is flattened only in a network line system and otherwise keeps the
        // heights of its ends. The ends of an arc are put on the ground in any system.
        const bool flat = CSystemManager::IsNetworkLineSystem(system);
        CreateLine(id, flat ? OnGround(start) : start, flat ? OnGround(end) : end);
    } else if (section.GetKind() == SectionKind::kArc && section.GetMidPoint(middle)) {
        CreateArcThroughPoints(id, OnGround(start), middle, OnGround(end));
    }
    return id;
}

const System::CGisSystemLayer* LayerOf(const CSection& section, const CGisSystem* system) {
    if (!system) {
        // The current system stands in only for a section without a system id. An id that leads to
        // no system gives no layer.
        system = section.FindProperty(Key::kSystemId) ? SystemNamedBy(section) : System::GivenOrCurrent(nullptr);
    }
    if (!system) return nullptr;
    // An axis system uses one layer for its sections, with or without the SS value.
    if (CSystemManager::IsAxisLineSystem(system)) return system->FindLayer(LayerReference::kJunction);
    return system->FindLayer(section.HasSSValue() ? LayerReference::kSSSection : LayerReference::kSection);
}

const System::CGisSystemLayer* LayerOf(const CNode& node, const CGisSystem& system) {
    // The SS value outranks the node type.
    if (node.HasSSValue()) return system.FindLayer(LayerReference::kSSNode);
    const bool isMain = node.GetNodeType() == NodeType::kPlain;
    return system.FindLayer(isMain ? LayerReference::kMainNode : LayerReference::kOtherNode);
}

// The node remembers the choice as its equipment type.
const CNodeGfx* ChooseGraphics(CNode& node, const CGisSystem& system) {
    // A node with the Cs flag gets connection node graphics or none: it does not fall back to
    // those of the equipment type.
    const CNodeGfx* graphics =
        node.GetCsFlag() ? ConnectionNodeGraphics(system) : EquipmentGraphics(system, node.GetProperties().get());
    // When nothing is found, the stored equipment type stays as it was.
    if (graphics) node.SetPropertyValue(Key::kEquipmentType, Data::CDataBox(graphics->GetId()));
    return graphics;
}

}  // namespace

int CTopoEditor::CreateSectionDrawing(const SectionPtr& section, CGisSystem* system, int setLayer) {
    CTopologyStorage* network = CurrentNetworkStorage();
    if (!network) return 0;
    const AcDbObjectId id = DrawAxis(*section, system);
    // Leaving here keeps the section's earlier binding, and no notice goes out.
    if (id.isNull()) return 0;
    // Has to come before the stamping, which is given only the section and reaches the new object
    // through it.
    network->RebindSection(section, id);

    bool opened = false;
    if (const auto object = StampDrawingObject(*section)) {
        if (setLayer) PutOnLayer(*object, LayerOf(*section, system));
        opened = true;
    }
    Notices().NotifyObjectCreated(kSectionEntity, section.get(), system);
    return opened;
}

// Exchanges the block that an existing symbol shows. It creates no symbol, so a node without a
// drawing object answers 0.
int CTopoEditor::UpdateNodeSymbol(const NodePtr& node, const CNodeGfx* graphics, CGisSystem* system, int setLayer) {
    CTopologyStorage* network = CurrentNetworkStorage();
    // The node's own system id fills the gap, not the current system.
    if (!system) system = SystemNamedBy(*node);
    if (!system || !network) return 0;
    // Also rewrites the node's equipment type, whereas graphics passed by the caller leave the
    // type alone.
    if (!graphics) graphics = ChooseGraphics(*node, *system);
    AcDbObjectId block;
    // The block depends on the node type as well as on the graphics, so a new type must be set
    // before this call.
    if (!graphics || network->GetNodeSymbolBlock(block, graphics, node->GetNodeType()).isNull()) return 0;

    const CEntityPtr<AcDbBlockReference> symbol(node->GetObjectId(), AcDb::kForWrite);
    if (!symbol) return 0;
    symbol->setBlockTableRecord(block);
    if (setLayer) PutOnLayer(*symbol, LayerOf(*node, *system));
    return 1;
}

void CTopoEditor::UpdatePassThroughNodes(const std::vector<NodePtr>* nodes, CGisSystem* system) {
    if (!nodes) return;
    for (const NodePtr& node : *nodes) {
        // Exactly two sections are needed: a node with one is an end, and one with three is a
        // branching. Nodes changed by an earlier run are no longer plain and are passed over.
        if (node->GetNodeType() != NodeType::kPlain || node->GetConnectedSections().size() != 2) continue;
        // The type goes first because both the block and the layer follow from it. Without the SS
        // value, the node moves from the main node layer to the other one.
        node->SetNodeType(NodeType::kPassThrough);
        UpdateNodeSymbol(node, nullptr, system, /*setLayer=*/1);
    }
}

void CTopoEditor::MarkSSNodes(const std::vector<NodePtr>& nodes) {
    for (const NodePtr& node : nodes) {
        // Has to precede the update, which chooses the layer by this value.
        node->SetSSValue();
        UpdateNodeSymbol(node, nullptr, nullptr, /*setLayer=*/1);
    }
}

}  // namespace TevGis::Topology
