// Copies, moves and scales entities by their ids. Each function for one entity does what its twin does for many.
#pragma once

#include <optional>

#include "host/database/error_status.h"
#include "host/database/object_id.h"
#include "host/database/resbuf.h"
#include "host/geometry/extents.h"
#include "host/geometry/matrix.h"

// What CloneEntities answers when it is given no entity.
inline constexpr auto kNothingToClone = static_cast<Acad::ErrorStatus>(5);

// Copies each entity into the block that owns it, and stops at the first failure.
Acad::ErrorStatus CloneEntities(const AcDbObjectIdArray& ids, AcDbObjectIdArray& cloneIds);
Acad::ErrorStatus CloneEntity(AcDbObjectId id, AcDbObjectId& cloneId);

bool MoveEntities(const AcDbObjectIdArray& ids, const AcGeVector3d& step);
bool MoveEntity(AcDbObjectId id, const AcGeVector3d& step);

bool ScaleEntitiesAt(const AcDbObjectIdArray& ids, const AcGeScale3d& scale, const AcGePoint3d& basePoint);
bool ScaleEntityAt(AcDbObjectId id, const AcGeScale3d& scale, const AcGePoint3d& basePoint);

// ---- By the entities' centre; these fail when none of the entities has extents.

bool MoveEntitiesToPoint(const AcDbObjectIdArray& ids, const AcGePoint3d& target);
bool MoveEntityToPoint(AcDbObjectId id, const AcGePoint3d& target);

bool ScaleEntities(const AcDbObjectIdArray& ids, const AcGeScale3d& scale);
bool ScaleEntity(AcDbObjectId id, const AcGeScale3d& scale);

// ---- The steps that dragging and zooming share with the above.

// The box around those of the entities that open and have extents.
std::optional<AcDbExtents> CombinedExtents(const AcDbObjectIdArray& ids);

// The middle of the box in x and y, at z 0.
AcGePoint3d PlanCentreOf(const AcDbExtents& box);

// The same transform in the editor's form.
void ToAdsMatrix(const AcGeMatrix3d& transform, ads_matrix matrix);
