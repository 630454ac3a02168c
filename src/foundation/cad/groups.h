// Gathers entities into groups.
#pragma once

#include <string_view>

#include "host/database/object_id.h"
#include "host/os/cstring.h"

// Appends the entities to the group of that name, which is made, with the description, when it is missing. An anonymous
// group gives up its name afterwards. Answers the group's id, or the null id.
AcDbObjectId CreateGroup(AcDbObjectId& id, std::wstring_view name, const CString& description,
                         const AcDbObjectIdArray& ids, bool anonymous);
