// Turns closed curves into the regions that solids are made from.
#pragma once

#include <vector>

#include "host/database/entities/region.h"
#include "host/database/object_pointer.h"

// A region for each flat loop of the curves. They are in no drawing, and go with their pointers.
std::vector<AcDbObjectPointer<AcDbRegion>> CreateRegions(const AcDbEntityArray& curves);

// Says on the command line that a region could not be made.
void ReportMissingRegion();
