// The values by which an auxiliary point refers to the nodes, sections and drawing entities that it hangs on.
#include "data/notification/notification_framework.h"
#include "foundation/text/string_lists.h"
#include "topology/entities/entity_keys.h"
#include "topology/entities/node.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

using Data::CDataBox;

int CNode::GetPointType() const {
    return GetIntValue(Key::kPointType, 0);
}

// Stores 0 like any other type, although GetPointType also answers 0 for a point without the
// property.
void CNode::SetPointType(int type) {
    SetPropertyValue(Key::kPointType, CDataBox(type));
}

CString CNode::GetEndPointGuid() const {
    return GetTextValue(Key::kEndPoint);
}

void CNode::SetEndPointGuid(const CString& guid) {
    SetPropertyValue(Key::kEndPoint, CDataBox(guid));
}

CString CNode::GetEndPoint1Guid() const {
    return GetTextValue(Key::kEndPoint1);
}

void CNode::SetEndPoint1Guid(const CString& guid) {
    SetPropertyValue(Key::kEndPoint1, CDataBox(guid));
}

CString CNode::GetEndPoint2Guid() const {
    return GetTextValue(Key::kEndPoint2);
}

void CNode::SetEndPoint2Guid(const CString& guid) {
    SetPropertyValue(Key::kEndPoint2, CDataBox(guid));
}

CString CNode::GetParentGuid() const {
    return GetTextValue(Key::kParentGuid);
}

void CNode::SetParentGuid(const CString& guid) {
    SetPropertyValue(Key::kParentGuid, CDataBox(guid));
}

// Without the property, `out` is not touched, so a caller that reuses an array has to empty it
// first.
void CNode::GetIpParents(CStringArray& out) const {
    if (const auto& parents = FindProperty(Key::kIpParents)) parents->GetValue().GetStringArray(out);
}

// The handles have a property of their own: setting the parents' GUIDs does not change them, nor
// the other way round.
void CNode::GetIpParentHandles(CStringArray& out) const {
    if (const auto& handles = FindProperty(Key::kIpParentHandles)) handles->GetValue().GetStringArray(out);
}

// Leaves out an empty GUID, so an empty first and "B" store a list of just "B". When both are
// empty the old list stays; this call can't clear it.
void CNode::SetIpParents(const CString& first, const CString& second) {
    CStringArray parents;
    if (!first.IsEmpty()) parents.Add(first);
    if (!second.IsEmpty()) parents.Add(second);
    if (!parents.IsEmpty()) SetPropertyValue(Key::kIpParents, CDataBox(parents));
}

// Replaces the list by one with this single handle; null leaves the property as it is.
void CNode::SetIpParentHandles(const wchar_t* handle) {
    if (handle) SetPropertyValue(Key::kIpParentHandles, CDataBox(CStringArray{handle}));
}

void CNode::AddIpParent(const CString& guid) {
    if (guid.IsEmpty()) return;
    if (const auto& property = FindProperty(Key::kIpParents)) {
        // A reference to the array inside the property, so adding to it changes the node without
        // another SetPropertyValue.
        CStringArray& parents = property->GetValue().GetStringArrayRef();
        if (FindStringIndex(parents, guid) < 0) parents.Add(guid);
    } else {
        SetCsValue(guid);
    }
}

// Tells the listeners that the intersection points of the parent sections changed. `guid` names a
// section to leave out, such as the one where the change began: with parents A and B and the GUID
// of A, only B is reported. Null leaves out none.
void CNode::PublishIpParentChange(const wchar_t* guid) const {
    for (const CString& parent : GetListValue(Key::kIpParents)) {
        const SectionPtr& section = FindNetworkSection(parent);
        // A parent that the network does not know is passed over, and this test has to come before
        // the section's GUID is read.
        if (!section || (guid && section->GetGuid() == guid)) continue;
        Notification::CNotificationFramework::GetInstance()->NotifyObjectModified(
            Notification::kSectionObject, {}, section.get(), Notification::kDataChange, Key::kIntersectionPoints);
    }
}

}  // namespace TevGis::Topology
