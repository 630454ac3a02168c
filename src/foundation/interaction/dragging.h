// Lets the user move entities with the cursor. One drag runs at a time.
#pragma once

#include <string_view>

#include "host/database/object_id.h"
#include "host/database/resbuf.h"

// Moves the entities by the way from the base point to where the user drops them, which the last argument (may be null)
// receives. False when the user cancels or the entities cannot be moved.
bool DragEntities(const AcDbObjectIdArray& ids, std::wstring_view prompt, const AcGePoint3d& basePoint,
                  AcGePoint3d* dropPoint = nullptr);
bool DragEntity(AcDbObjectId id, std::wstring_view prompt, const AcGePoint3d& basePoint,
                AcGePoint3d* dropPoint = nullptr);

// The same, from a point that the user is asked for or else from the entities' centre.
bool DragEntitiesFromBase(const AcDbObjectIdArray& ids, std::wstring_view dragPrompt, bool askForBase,
                          std::wstring_view basePrompt, AcGePoint3d* dropPoint = nullptr);
bool DragEntityFromBase(AcDbObjectId id, std::wstring_view dragPrompt, bool askForBase, std::wstring_view basePrompt,
                        AcGePoint3d* dropPoint = nullptr);

// Called by the host at each move of the cursor: shows the way from the base point and answers RTNORM.
int DragTrackCallback(ads_point cursor, ads_matrix transform);
