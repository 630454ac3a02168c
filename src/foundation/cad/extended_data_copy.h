// Lists and copies the extended data of entities.
#pragma once

#include <set>

#include "host/database/object_id.h"
#include "host/os/string_array.h"

// Appends the names of the applications that have data on the entity.
void GetXDataAppNames(AcDbObjectId id, CStringArray& names);

// Replaces the targets' data of each chosen application by the source's, without the braces of its nested lists.
//
// In prefix mode a name must begin with the filter and contain none of the excluded texts. Otherwise it must equal the
// filter, whatever the case, and its upper-case form must not be excluded. A null filter or set lets every name pass.
void CopyXData(AcDbObjectId sourceId, const AcDbObjectIdArray& targetIds, const wchar_t* filter, bool prefixMode,
               const std::set<CString>* excluded);
