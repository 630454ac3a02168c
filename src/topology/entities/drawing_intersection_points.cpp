/*
 * Keeps the list of intersection point GUIDs on a drawing object, found by its handle. Changes
 * read the whole list, alter it in memory and write it back under one key. Queries read the same
 * list, and those that answer points pass it to the auxiliary topology.
 */
#include "topology/entities/drawing_intersection_points.h"

#include <typeinfo>

#include "data/definitions/object_values.h"
#include "topology/entities/entity_keys.h"
#include "topology/entities/guid_list.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

namespace {

// A missing value gives an empty list, so callers cannot tell it from a list that holds nothing.
CStringArray ReadGuids(std::wstring_view handle) {
    const Data::CDataBox value = Data::ReadObjectValue(Key::kIntersectionPoints, ResolveHandle(handle));
    CStringArray guids;
    if (value.HasValue()) value.GetStringArray(guids);
    return guids;
}

void WriteGuids(std::wstring_view handle, const CStringArray& guids) {
    CEntityPtr<AcDbEntity> entity(handle, AcDb::kForWrite);
    Data::WriteObjectList(Key::kIntersectionPoints, entity, guids);
}

}  // namespace

void AddIntersectionPointGuidToEntity(std::wstring_view handle, const CString& guid) {
    CStringArray guids = ReadGuids(handle);
    // The object is opened for writing only when the list has grown; a GUID that is already there
    // costs just the read.
    if (AppendIfNew(guids, guid)) WriteGuids(handle, guids);
}

void AddIntersectionPointToEntity(std::wstring_view handle, const NodePtr& point) {
    AddIntersectionPointGuidToEntity(handle, point->GetGuid());
}

void RemoveIntersectionPointGuidFromEntity(std::wstring_view handle, std::wstring_view guid) {
    // The list is written back even when the GUID was not in it.
    WriteGuids(handle, SortedWithout(ReadGuids(handle), guid));
}

void RemoveIntersectionPointsFromEntity(std::wstring_view handle) {
    WriteGuids(handle, {});
}

bool EntityHasIntersectionPoints(std::wstring_view handle) {
    return !ReadGuids(handle).IsEmpty();
}

void GetIntersectionPointGuidsOfEntity(std::wstring_view handle, CStringArray& out) {
    for (const CString& guid : ReadGuids(handle)) out.Add(guid);
}

void GetIntersectionPointsOfEntity(std::wstring_view handle, std::vector<NodePtr>& out) {
    FindAuxPoints(ReadGuids(handle), out);
}

void GetSystemIntersectionPointsOfEntity(std::wstring_view handle,
                                         std::vector<boost::shared_ptr<CSystemIntersectionPoint>>& out) {
    // A list of its own keeps points that were already in the caller's list out of the class check
    // below.
    std::vector<NodePtr> points;
    GetIntersectionPointsOfEntity(handle, points);
    for (const NodePtr& point : points) {
        auto crossing = boost::dynamic_pointer_cast<CSystemIntersectionPoint>(point);
        // Points ahead of the failing one have already been appended to the caller's list by then.
        if (!crossing) throw std::bad_cast();
        out.push_back(std::move(crossing));
    }
}

}  // namespace TevGis::Topology
