// Selection sets: ordered sets of entities that the editor holds under a name until they are freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/database/object_id.h"
#include "host/database/resbuf.h"

// Every call answers RTNORM or RTERROR.

// Adds the entity (null: none) to the set (null: a new one) and names the set in the result.
int acedSSAdd(const ads_name entity, const ads_name set, ads_name result);

// A new set of the entities of model and paper space that pass the filter (see selection_filter.h). The only mode is
// "X", the whole drawing, which takes no points. Finding nothing is an error and makes no set.
int acedSSGet(std::wstring_view mode, const void* firstPoint, const void* secondPoint, const resbuf* filter,
              ads_name result);

int acedSSLength(const ads_name set, int32_t* length);
int acedSSName(const ads_name set, int32_t index, ads_name entity);
int acedSSFree(const ads_name set);

// Transforms all entities of the set, or none when one of them is open or cannot take the transform. An empty set is an
// error, as is a transform that flattens space. The matrix is in row order, with the translation in its last column.
int acedXformSS(const ads_name set, const ads_matrix transform);

// The sets that nobody has freed.
size_t SelectionSetCount();
