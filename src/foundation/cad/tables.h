// Tables of texts, and the table styles of the working database.
#pragma once

#include <string_view>
#include <vector>

#include "host/database/error_status.h"
#include "host/database/object_id.h"
#include "host/geometry/point.h"
#include "host/os/string_array.h"

// The style of that name, whatever the case; the null id when there is none.
AcDbObjectId FindTableStyle(std::wstring_view name);

// Replaces the names and answers their number.
int ListTableStyleNames(CStringArray& names);

Acad::ErrorStatus RemoveTableStyle(AcDbObjectId styleId);

// A table in the current space whose columns fit their texts. The title, the header and the style may be null.
AcDbObjectId CreateTable(AcDbObjectId& id, const AcGePoint3d& position, const wchar_t* title,
                         const CStringArray* header, const std::vector<CStringArray>& rows, AcDbObjectId styleId);
