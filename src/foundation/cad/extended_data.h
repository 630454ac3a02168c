// Writing the extended entity data that one application keeps on a drawing object.
#pragma once

#include <string_view>

#include "host/database/error_status.h"
#include "host/database/resbuf.h"

class AcDbObject;

// A copy of the chain in which every text, point, real and integer has the plain extended-data group of its kind. An
// item of an unlisted type follows the group before it; one whose value is of another kind than its group is left out.
ResbufChain ConvertToXDataList(const resbuf* chain);

enum class XDataMode { Replace, Prepend, Append };

// Stores the items in place of, before or behind those that the application has on the object, which must be open for
// write. Registers the application when the object has no data of it.
Acad::ErrorStatus WriteXData(AcDbObject& object, std::wstring_view application, ResbufChain items,
                             XDataMode mode = XDataMode::Replace);

// Takes all of the application's data off the object.
Acad::ErrorStatus RemoveXData(AcDbObject& object, std::wstring_view application);
