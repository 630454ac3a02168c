// Erases entities by their ids.
#pragma once

#include "host/database/error_status.h"
#include "host/database/object_id.h"

Acad::ErrorStatus EraseEntity(AcDbObjectId id);

// Skips what cannot be opened for write, and answers how many were erased.
int EraseEntities(const AcDbObjectIdArray& ids);
