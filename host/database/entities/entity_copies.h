// Copies of entities as they look after a transformation, whether or not their class can follow it.
#pragma once

#include <memory>
#include <vector>

#include "host/database/entity.h"

using OwnedEntities = std::vector<std::unique_ptr<AcDbEntity>>;

// A curve that cannot follow becomes curves of other classes; any other such entity is exploded, and its parts are
// tried in turn. False when something had to be left out.
bool AppendTransformedCopies(const AcDbEntity& entity, const AcGeMatrix3d& transform, OwnedEntities& copies);

// Empty when none of them has extents.
AcDbExtents ExtentsOf(const OwnedEntities& entities);

void HandOver(OwnedEntities entities, AcDbEntityArray& receiver);
