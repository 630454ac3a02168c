// What a node knows of the sections that meet at it.
#include <algorithm>

#include "data/definitions/data_api.h"
#include "foundation/cad/angle_units.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/entity_keys.h"
#include "topology/entities/node.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

namespace {

// The entry of that GUID, or the place where it belongs.
auto PlaceOf(const CNode::ConnectedSections& sections, std::wstring_view guid) {
    // A binary search, so it relies on the entries staying sorted by GUID. It can answer end(),
    // which callers must rule out before they read the entry.
    return std::partition_point(sections.begin(), sections.end(),
                                [guid](const auto& entry) { return entry.first < guid; });
}

}  // namespace

void CNode::AddConnectedSection(boost::shared_ptr<CConnectedSection> section) {
    CString guid = section->GetSectionGuid();
    const auto place = PlaceOf(m_connectedSections, guid);
    if (place == m_connectedSections.end() || place->first != guid) {
        // Inserting at the place found keeps the order that the search needs: with A and C listed,
        // B goes in before C.
        m_connectedSections.emplace(place, std::move(guid), std::move(section));
    }
}

boost::shared_ptr<CConnectedSection> CNode::FindConnectedSection(std::wstring_view guid) const {
    const auto place = PlaceOf(m_connectedSections, guid);
    return place != m_connectedSections.end() && place->first == guid ? place->second : nullptr;
}

void CNode::RemoveConnectedSection(std::wstring_view guid) {
    const auto place = PlaceOf(m_connectedSections, guid);
    if (place != m_connectedSections.end() && place->first == guid) m_connectedSections.erase(place);
}

void CNode::RemoveConnectedSection(boost::shared_ptr<CConnectedSection> section) {
    // Only the GUID counts, so a different object that names the same section removes the entry
    // too.
    RemoveConnectedSection(section->GetSectionGuid());
}

void CNode::RemoveDanglingConnectedSections() {
    std::erase_if(m_connectedSections, [](const auto& entry) { return !FindNetworkSection(entry.first); });
}

void CNode::GetConnectedSectionObjects(std::vector<SectionPtr>& out) const {
    for (const auto& [guid, section] : m_connectedSections) out.push_back(FindNetworkSection(guid));
}

std::vector<SectionPtr> CNode::FindSections() const {
    std::vector<SectionPtr> sections;
    GetConnectedSectionObjects(sections);
    // Sections that the network lacks come back as empty pointers. Dropping them here lets the
    // methods below use each section without a test.
    std::erase(sections, nullptr);
    return sections;
}

int CNode::GetConnectedSectionAngles(std::map<SectionPtr, double>& out) const {
    for (const SectionPtr& section : FindSections()) {
        // The start node is compared as an object, not by GUID; a section that starts at any other
        // object is taken to end here.
        const bool startsHere = section->GetStartNodeRef().get() == this;
        const AcGePoint3d farEnd = startsHere ? section->GetEndPoint() : section->GetStartPoint();
        // The direction is taken in plan from this node: from (10, 10) to a far end at (10, 15) it
        // is 90. A section already in the map keeps its old angle.
        out.emplace(section, (InPlan(farEnd) - InPlan(m_position)).angle() * kDegreesPerRadian);
    }
    return 0;
}

int CNode::GetSinkSections(std::vector<std::pair<NodePtr, SectionPtr>>& out) const {
    for (const SectionPtr& section : FindSections()) {
        Data::CDataBox isSink;
        // The value is read only if the lookup succeeds, so a section without one is no sink.
        if (Data::GetEntityDataById(L"SINK_SECT", section.get(), isSink) && isSink.GetShort() == 1) {
            out.emplace_back(section->GetStartNodeRef(), section);
        }
    }
    return static_cast<int>(out.size());
}

int CNode::UpdateMultiSystemFlag(std::vector<int>& systemIds) {
    std::set<int> ids;
    for (const SectionPtr& section : FindSections()) {
        // The set takes each system once, and sections without the property add nothing. Sections
        // of systems 3, 3 and 5 give 3 and 5.
        if (const auto& id = section->FindProperty(Key::kSystemId)) ids.insert(id->GetValue().GetShort());
    }
    systemIds.insert(systemIds.end(), ids.begin(), ids.end());
    // Ids that the caller's list already held count as well.
    m_multiSystem = systemIds.size() > 1;
    return m_multiSystem;
}

int CNode::SetLevelLine(double level, const std::set<SectionPtr>* only) {
    const CEntityDataDefinitions* definitions = CEntityDataDefinitions::GetInstance();
    // Stays 0 when no section is written.
    int result = 0;
    for (const SectionPtr& section : FindSections()) {
        if (only && !only->contains(section)) continue;
        // The GUIDs decide which end of the section lies here, and so whether its first or second
        // level is written.
        const bool startsHere = EqualNoCase(section->GetStartNodeGuid(), GetGuid());
        result = CTopoEditor::GetInstance()->WriteEntityValue(
            kSectionEntity, startsHere ? definitions->GetLevelLine0() : definitions->GetLevelLine1(), section.get(),
            Data::CDataBox(level));
    }
    return result;
}

}  // namespace TevGis::Topology
