// Creates the nodes and sections of a line network.
#include <boost/smart_ptr/make_shared_object.hpp>

#include "data/config/node_gfx.h"
#include "data/definitions/data_definition.h"
#include "foundation/cad/document_automation.h"
#include "foundation/text/guid.h"
#include "topology/editor/editing_steps.h"
#include "topology/editor/graphics_choice.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_keys.h"
#include "topology/entities/virtual_section.h"
#include "topology/storage/name_set.h"
#include "topology/storage/topology_storage.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

using Data::CDataBox;
using PropertiesPtr = boost::shared_ptr<Data::CProperties>;

namespace {

template <class Entity>
boost::shared_ptr<Entity> NewEntity(PropertiesPtr properties, const System::CGisSystem& system, const wchar_t* guid) {
    if (!CTopoEditor::IsNetworkUpdateOpen()) InvokeActiveDocumentMethod();
    auto entity = boost::make_shared<Entity>();
    // The entity takes over the given properties, not a copy of them, so the values set below and
    // by the callers end up in the same object.
    if (properties) entity->SetProperties(std::move(properties));
    entity->SetGuid(GivenOrNewGuid(guid));
    // Has to follow SetProperties: a system id among the given properties takes precedence over
    // the system passed in.
    if (!entity->FindProperty(Key::kSystemId)) entity->SetPropertyValue(Key::kSystemId, CDataBox(system.GetId()));
    return entity;
}

// An entity that lacks the value gets the given name, or else the set's next one. Answers whether it lacked it.
bool NameIfUnnamed(CEntity& entity, CTopoEditor::Definition definition, CNameSet& names,
                   const wchar_t* given = nullptr) {
    const CString& key = definition->GetEedTag();
    if (entity.FindProperty(key)) return false;
    // Without a given name this starts empty and is filled from the set.
    CString name(given);
    if (!given) names.NextDefaultName(name, /*peek=*/false);
    // A given name is claimed too, so that the set knows of it.
    names.ClaimName(name);
    entity.SetPropertyValue(key, CDataBox(name));
    return true;
}

void ShapeArc(CSection& section, const AcGePoint3d* arcPoint, const double* radius) {
    // With neither value, or with a radius of 0 and no arc point, the section keeps the kind it
    // has.
    if (!arcPoint && (!radius || *radius == 0.0)) return;
    section.SetKind(SectionKind::kArc);
    // The radius wins when both are given.
    if (radius) {
        section.SetRadius(*radius);
    } else {
        section.SetArcThroughPoint(*arcPoint);
    }
}

// The section is stored and both nodes refer to it before the first notice goes out, so that
// listeners find the connection complete. The storage is not checked here, so callers must have
// made sure that a network is open.
void EnterInNetwork(const SectionPtr& section, CNode& start, CNode& end, const System::CGisSystem* system) {
    CurrentNetworkStorage()->AddSection(section);
    for (CNode* node : {&end, &start}) {
        // The node refers to the section by GUID and not by pointer.
        node->AddConnectedSection(boost::make_shared<CConnectedSection>(section->GetGuid()));
    }

    Notices().NotifyObjectAdded(kSectionEntity, {}, section.get());
    for (const CNode* node : {&end, &start}) PublishValueChange(*node, Key::kConnectionSection);
    Notices().NotifyObjectCreated(kSectionEntity, section.get(), system);
}

// The fallback name and the section's own GUID are created separately, so they differ. The section
// is neither stored nor drawn here.
template <class Section>
SectionPtr NewBareSection(const wchar_t* name) {
    auto section = boost::make_shared<Section>();
    section->SetName(GivenOrNewGuid(name));
    section->SetGuid(CreateGuidString());
    return section;
}

}  // namespace

// The node is neither stored nor drawn here. Every refusal comes before the entity is built, so a
// refused call claims no name.
NodePtr CTopoEditor::CreateNode(const AcGePoint3d& position, PropertiesPtr properties, System::CGisSystem* system,
                                const wchar_t* name, const CNodeGfx* graphics, const wchar_t* guid) {
    const CTopologyStorage* network = CurrentNetworkStorage();
    if (!system || !network) return {};
    const bool onAxis = System::CSystemManager::IsAxisLineSystem(system);
    // Only an axis system may have a node where another network node already lies.
    if (!onAxis && !network->IsNodePositionFree(NodeType::kNetwork, position)) return {};
    if (!graphics) graphics = EquipmentGraphics(*system, properties.get());
    if (!graphics) return {};

    NodePtr node = NewEntity<CNode>(std::move(properties), *system, guid);
    // Likewise, only an axis system keeps the height of the position.
    node->SetPosition(onAxis ? position : OnGround(position));
    // Overwrites the type among the properties, which may differ when the caller passed the
    // graphics or when the choice fell back to the first ones.
    node->SetPropertyValue(Key::kEquipmentType, CDataBox(graphics->GetId()));
    CNameSet& names = *network->GetNodeNameSet();
    // False means that the properties already held a name. A given name then replaces it, and is
    // claimed here because NameIfUnnamed returned before claiming anything.
    if (!NameIfUnnamed(*node, m_entityName, names, name) && name) {
        node->SetName(name);
        names.ClaimName(name);
    }
    return node;
}

SectionPtr CTopoEditor::CreateSection(const NodePtr& start, const NodePtr& end, PropertiesPtr properties,
                                      System::CGisSystem* system, const wchar_t* name, const wchar_t* guid,
                                      const AcGePoint3d* arcPoint, const double* radius) {
    const CTopologyStorage* network = CurrentNetworkStorage();
    if (!system || !network || !start || !end) return {};

    SectionPtr section = NewEntity<CSection>(std::move(properties), *system, guid);
    if (!NameIfUnnamed(*section, m_entityName, *network->GetSectionNameSet(), name) && name) section->SetName(name);
    // Callers cannot pass these two names: they come with the properties or else from the sets.
    NameIfUnnamed(*section, m_branchName, *network->GetBranchNameSet());
    NameIfUnnamed(*section, m_arrayName, *network->GetArrayNameSet());
    // The ends and the shape have to be set before the drawing, which is made from them.
    section->SetStartNodeGuid(start->GetGuid());
    section->SetEndNodeGuid(end->GetGuid());
    ShapeArc(*section, arcPoint, radius);

    // A section that could not be drawn is still returned, but it is not in the storage and its
    // nodes do not refer to it.
    if (CreateSectionDrawing(section, system, /*setLayer=*/1)) EnterInNetwork(section, *start, *end, system);
    return section;
}

SectionPtr CTopoEditor::MakeSection(const wchar_t* name) {
    return NewBareSection<CSection>(name);
}

void CTopoEditor::MakeVirtualSection(SectionPtr& out, const wchar_t* name) {
    out = NewBareSection<CVirtualSection>(name);
}

// The link is kept on both sides: the section lists the node, and the node holds the section's
// GUID. The node's symbol is not touched here, so a new look or layer shows only after
// UpdateNodeSymbol.
void CTopoEditor::ConnectNodeToSection(const SectionPtr& section, const NodePtr& node) {
    section->AddConnectionNode(node);
    node->SetCsValue(section->GetGuid());
    node->SetSSValue();
    PublishValueChange(*section, Key::kConnectionNodes);
}

}  // namespace TevGis::Topology
