#include "foundation/cad/regions.h"

#include "host/editor/command_line.h"

std::vector<AcDbObjectPointer<AcDbRegion>> CreateRegions(const AcDbEntityArray& curves) {
    AcDbEntityArray made;
    AcDbRegion::createFromCurves(curves, made);

    std::vector<AcDbObjectPointer<AcDbRegion>> regions;
    for (AcDbEntity* entity : made) {
        if (AcDbRegion* region = AcDbRegion::cast(entity)) {
            regions.emplace_back(region);
        } else {
            delete entity;
            ReportMissingRegion();
        }
    }
    return regions;
}

void ReportMissingRegion() {
    acutPrintf(L"\nCouldn't generate region\n");
}
