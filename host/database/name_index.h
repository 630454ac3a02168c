// Object ids under names that ignore case, in the order of those names.
#pragma once

#include <map>

#include "host/database/object_id.h"

using NameIndex = std::map<CString, AcDbObjectId, LessNoCase>;
