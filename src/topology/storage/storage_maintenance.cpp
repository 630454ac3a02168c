// Keeps a storage in step with the drawing.
#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/point.h"
#include "topology/storage/name_set.h"
#include "topology/storage/topology_storage.h"

namespace TevGis::Topology {

namespace {

// Only a block reference and a point say where a node stands.
AcGePoint3d DrawnPosition(const AcDbEntity* symbol, const AcGePoint3d& otherwise) {
    if (const auto* reference = AcDbBlockReference::cast(symbol)) return reference->position();
    if (const auto* point = AcDbPoint::cast(symbol)) return point->position();
    return otherwise;
}

}  // namespace

void CTopologyStorage::ResolveObjectIds() {
    // Emptying is enough, because NextName and ClaimName fill an empty set again from the network.
    for (CNameSet* names : NameSets()) names->ClearUsedNames();
    m_nodes.ResolveObjectIds();
    m_sections.ResolveObjectIds();
}

void CTopologyStorage::RemoveDeadEntities() {
    std::vector<NodePtr> deadNodes;
    for (const auto& [guid, node] : GetNodeMap()) {
        // The key goes while the node still has its old position, before SetPosition changes it.
        RemoveNodePositionKey(node);
        if (const CEntityPtr<AcDbEntity> symbol(node->GetObjectId(), AcDb::kForRead); symbol) {
            node->SetPosition(DrawnPosition(symbol.Get(), node->GetPosition()));
        } else {
            // Only collected here, so that the node map does not change while the loop walks it.
            deadNodes.push_back(node);
        }
    }
    for (const NodePtr& node : deadNodes) RemoveNodeAndItsSections(node);
    // Only now, because a node may have moved to where another one stood.
    IndexNodePositions();

    std::vector<SectionPtr> sections;
    GetSections(sections);
    // The loop walks a separate list of shared pointers, so RemoveSection can change the storage
    // meanwhile.
    for (const SectionPtr& section : sections) {
        // The temporary pointer is gone before RemoveSection runs; it only tests whether the
        // entity opens.
        if (!CEntityPtr<AcDbEntity>(section->GetObjectId(), AcDb::kForRead)) RemoveSection(section);
    }
}

void CTopologyStorage::RemoveNodeAndItsSections(const NodePtr& node) {
    RemoveNode(node);
    for (const auto& [guid, link] : node->GetConnectedSections()) {
        const SectionPtr section = FindSectionRef(guid);
        // A section between two dead nodes may already have gone with the first of them.
        if (!section) continue;
        // An axis that cannot be opened for write is left in the drawing, but its section still
        // leaves the storage.
        if (const CEntityPtr<AcDbEntity> axis(section->GetObjectId(), AcDb::kForWrite); axis) axis->erase();
        RemoveSection(section);
    }
}

}  // namespace TevGis::Topology
