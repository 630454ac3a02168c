// Splits the groups of an object that repeat, such as the edges of a hatch or the cells of a table.
#pragma once

#include <vector>

#include "host/dxf/dxf_fields.h"

// Each run starts at a group of the code and reaches up to the next.
std::vector<DxfFields> RunsOf(const DxfFields& fields, int code);
