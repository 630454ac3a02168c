// Chooses the class for an entity, group or table style of a DXF file.
#pragma once

#include <memory>
#include <string_view>

#include "host/database/object.h"

// A new, blank object whose dxfInFields is still to be called; null for a type that the host does not model. The
// fields tell the kinds of POLYLINE, VERTEX and DIMENSION apart.
std::unique_ptr<AcDbObject> CreateObjectForDxf(std::string_view dxfName, const DxfFields& fields);
