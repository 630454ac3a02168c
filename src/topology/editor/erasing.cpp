// Erases auxiliary points with every reference to them, and single drawing objects.
#include <algorithm>

#include "foundation/cad/entity_erasing.h"
#include "topology/editor/editing_steps.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/drawing_intersection_points.h"
#include "topology/entities/entity_keys.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

namespace {

bool EraseObjectOf(const CEntity* entity) {
    // False for a missing entity as well as for a failed erasure.
    return entity && EraseEntity(entity->GetObjectId()) == Acad::eOk;
}

// Unlike CSection::RemoveIntersectionPointGuid, this keeps the order of the others, and keeps an emptied list.
void DropFirstMention(CSection& section, const CString& pointGuid) {
    CStringArray guids = section.GetListValue(Key::kIntersectionPoints);
    const auto mention = std::find(guids.begin(), guids.end(), pointGuid);
    // Without a mention the section is left alone and no notice goes out.
    if (mention == guids.end()) return;
    guids.RemoveAt(static_cast<int>(mention - guids.begin()));
    PublishValueChange(section, Key::kIntersectionPoints);
    section.SetPropertyValue(Key::kIntersectionPoints, Data::CDataBox(guids));
}

void DetachFromParents(const CNode& point) {
    // Parents are known in two ways: network sections by GUID, and drawing entities by handle. A
    // GUID that finds no section is passed over.
    for (const CString& guid : point.GetListValue(Key::kIpParents)) {
        if (const SectionPtr& section = FindNetworkSection(guid)) DropFirstMention(*section, point.GetGuid());
    }
    for (const CString& handle : point.GetListValue(Key::kIpParentHandles)) {
        RemoveIntersectionPointGuidFromEntity(handle, point.GetGuid());
    }
}

}  // namespace

// The points must not be null. The notice goes out while the point is still whole, and the point
// leaves the storage last, after its parents have dropped its GUID. The result of erasing the
// drawing object is not used, so a point without one is still detached and removed.
void CTopoEditor::EraseAuxPoints(const std::vector<NodePtr>& points) {
    for (const NodePtr& point : points) {
        Notices().NotifyObjectWillChange(kNodeEntity, {}, point.get());
        EraseDrawingObject(point);
        DetachFromParents(*point);
        CurrentAuxStorage().RemoveNode(point);
    }
}

void CTopoEditor::EraseSectionPoints(const SectionPtr& section) {
    std::vector<NodePtr> points;
    // The points are gathered in a separate list first, because erasing them changes the section's
    // own list.
    section->GetIntersectionPoints(points);
    EraseAuxPoints(points);
}

void CTopoEditor::EraseSectionsPoints(const std::vector<SectionPtr>& sections) {
    for (const SectionPtr& section : sections) EraseSectionPoints(section);
}

bool CTopoEditor::EraseDrawingObject(const NodePtr& node) {
    return EraseObjectOf(node.get());
}

bool CTopoEditor::EraseDrawingObject(const SectionPtr& section) {
    return EraseObjectOf(section.get());
}

}  // namespace TevGis::Topology
