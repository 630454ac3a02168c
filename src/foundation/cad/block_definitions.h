// Makes block definitions in the working database and answers questions about them.
#pragma once

#include <string_view>

#include "host/database/block_table.h"
#include "host/database/object_pointer.h"
#include "host/geometry/point.h"
#include "host/os/string_array.h"

Acad::ErrorStatus OpenBlock(std::wstring_view name, AcDb::OpenMode mode,
                            AcDbObjectPointer<AcDbBlockTableRecord>& block);

// A block of copies of the entities; without a name it gets a new GUID as one. The null id on failure.
AcDbObjectId CreateBlockFromEntities(AcDbObjectId& blockId, const AcDbObjectIdArray& ids, const AcGePoint3d* basePoint,
                                     const wchar_t* name);

// Appends copies of the entities, scaled about the base point, to model space and their ids to the array. The detour
// through a block lets an entity change its class, as a circle does that becomes an ellipse. The sources are erased
// only if the copies were made.
void ScaleEntitiesThroughBlock(const AcDbObjectIdArray& ids, double xScale, double yScale, const AcGePoint3d& basePoint,
                               AcDbObjectIdArray& scaledIds, bool eraseSources);

// Empty when the id names no block.
CString GetBlockName(AcDbObjectId blockId);

// Appends the names of the blocks that are not layouts.
void ListBlockNames(CStringArray& names, bool withAttributesOnly);

// The block of that name, whatever the case, if it has attribute definitions; else the null id.
AcDbObjectId FindBlockWithAttributes(std::wstring_view name);

// The tags of the definitions that are not constant. Answers their number, or -1 when the id names no block.
int GetAttributeDefinitionTags(AcDbObjectId blockId, CStringArray& tags);

// Appends those tags and answers the array's size; 0 when there is no such block with attributes.
int GetAttributeDefinitionTagsByBlockName(std::wstring_view name, CStringArray& tags);
