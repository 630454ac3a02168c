// The lists through which a section refers to the points and nodes that lie on it.
#include "topology/entities/entity_keys.h"
#include "topology/entities/guid_list.h"
#include "topology/entities/section.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

using Data::CDataBox;

namespace {

void Append(CStringArray& out, const CStringArray& guids) {
    for (const CString& guid : guids) out.Add(guid);
}

}  // namespace

void CSection::AddAdditionalPointGuid(const CString& guid) {
    SetAdditionalPointGuids(SortedWith(GetListValue(Key::kAdditionalPoints), guid));
}

void CSection::SetAdditionalPointGuids(const CStringArray& guids) {
    SetPropertyValue(Key::kAdditionalPoints, CDataBox(guids));
}

void CSection::GetAdditionalPointGuids(CStringArray& out) const {
    Append(out, GetListValue(Key::kAdditionalPoints));
}

bool CSection::HasAdditionalPoints() const {
    return FindValue(Key::kAdditionalPoints) != nullptr;
}

void CSection::GetAdditionalPoints(std::vector<NodePtr>& out) const {
    FindAuxPoints(GetListValue(Key::kAdditionalPoints), out);
}

void CSection::GetAdditionalPoints(std::vector<boost::shared_ptr<CEntity>>& out) const {
    std::vector<NodePtr> points;
    GetAdditionalPoints(points);
    out.insert(out.end(), points.begin(), points.end());
}

void CSection::AddConnectionNodeGuid(const CString& guid) {
    SetConnectionNodeGuids(SortedWith(GetListValue(Key::kConnectionNodes), guid));
}

void CSection::SetConnectionNodeGuids(const CStringArray& guids) {
    SetPropertyValue(Key::kConnectionNodes, CDataBox(guids));
}

void CSection::GetConnectionNodeGuids(CStringArray& out) const {
    Append(out, GetListValue(Key::kConnectionNodes));
}

bool CSection::HasConnectionNodes() const {
    return FindValue(Key::kConnectionNodes) != nullptr;
}

void CSection::GetConnectionNodes(std::vector<NodePtr>& out) const {
    for (const CString& guid : GetListValue(Key::kConnectionNodes)) {
        if (const NodePtr& node = FindNetworkNode(guid)) out.push_back(node);
    }
}

void CSection::AddIntersectionPointGuid(const CString& guid) {
    CStringArray guids = GetListValue(Key::kIntersectionPoints);
    if (AppendIfNew(guids, guid)) SetPropertyValue(Key::kIntersectionPoints, CDataBox(guids));
}

void CSection::RemoveIntersectionPointGuid(std::wstring_view guid) {
    SetOrRemoveList(Key::kIntersectionPoints, SortedWithout(GetListValue(Key::kIntersectionPoints), guid));
}

void CSection::GetIntersectionPointGuids(CStringArray& out) const {
    Append(out, GetListValue(Key::kIntersectionPoints));
}

bool CSection::HasIntersectionPoints() const {
    return FindValue(Key::kIntersectionPoints) != nullptr;
}

void CSection::GetIntersectionPoints(std::vector<NodePtr>& out) const {
    FindAuxPoints(GetListValue(Key::kIntersectionPoints), out);
}

void CSection::NotifyIntersectionPointParents() const {
    std::vector<NodePtr> points;
    GetIntersectionPoints(points);
    for (const NodePtr& point : points) point->PublishIpParentChange(GetGuid().GetString());
}

}  // namespace TevGis::Topology
