// The intersection points of a drawing entity, whose GUIDs it lists in its extended data.
#pragma once

#include <string_view>
#include <vector>

#include "topology/entities/point_kinds.h"

namespace TevGis::Topology {

// Each does nothing when the entity of that handle cannot be opened. Lists are appended to.

// Adding appends a GUID that is not yet listed in any letter case; removing is exact and sorts the rest.
void AddIntersectionPointGuidToEntity(std::wstring_view handle, const CString& guid);
void AddIntersectionPointToEntity(std::wstring_view handle, const NodePtr& point);
void RemoveIntersectionPointGuidFromEntity(std::wstring_view handle, std::wstring_view guid);
void RemoveIntersectionPointsFromEntity(std::wstring_view handle);

bool EntityHasIntersectionPoints(std::wstring_view handle);
void GetIntersectionPointGuidsOfEntity(std::wstring_view handle, CStringArray& out);
// The listed points that the current document's auxiliary topology holds.
void GetIntersectionPointsOfEntity(std::wstring_view handle, std::vector<NodePtr>& out);
// The same; throws std::bad_cast at a point of another class.
void GetSystemIntersectionPointsOfEntity(std::wstring_view handle,
                                         std::vector<boost::shared_ptr<CSystemIntersectionPoint>>& out);

}  // namespace TevGis::Topology
