// The ids of the entities that another entity owns, in their order and without the erased ones.
#pragma once

#include "host/database/object_id.h"

class AcDbBlockReference;
class VertexPolyline;

AcDbObjectIdArray AttributeIdsOf(const AcDbBlockReference& reference);
AcDbObjectIdArray VertexIdsOf(const VertexPolyline& polyline);
