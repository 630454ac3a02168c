#include "host/editor/graphics.h"

#include <algorithm>

#include "host/database/database.h"
#include "host/database/group_codes.h"

namespace {

std::vector<TemporaryVector> vectorsOnScreen;

bool TakeOffXorVector(const AcGePoint3d& from, const AcGePoint3d& to) {
    const auto found = std::ranges::find_if(vectorsOnScreen, [&](const TemporaryVector& shown) {
        return shown.color == kXorColor &&
               ((shown.from == from && shown.to == to) || (shown.from == to && shown.to == from));
    });
    if (found == vectorsOnScreen.end()) return false;
    vectorsOnScreen.erase(found);
    return true;
}

}  // namespace

int acedGrDraw(const AcGePoint3d& from, const AcGePoint3d& to, int color, int highlight) {
    if (!acdbCurDwg()) return RTERROR;
    if (color != kXorColor || !TakeOffXorVector(from, to)) vectorsOnScreen.push_back({from, to, color, highlight});
    return RTNORM;
}

int acedRedraw(const ads_name entity, int) {
    if (entity) return RTERROR;
    vectorsOnScreen.clear();
    return RTNORM;
}

const std::vector<TemporaryVector>& TemporaryVectors() {
    return vectorsOnScreen;
}
