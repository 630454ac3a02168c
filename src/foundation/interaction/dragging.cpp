#include "foundation/interaction/dragging.h"

#include <optional>

#include "foundation/cad/entity_transforms.h"
#include "foundation/cad/selection_set.h"
#include "host/database/group_codes.h"
#include "host/editor/graphics.h"
#include "host/editor/input.h"

namespace {

constexpr int kCrosshairCursor = 0;

// The host's callback takes no context, so the running drag is kept here.
struct Drag {
    AcGePoint3d basePoint;
    std::optional<AcGePoint3d> cursor;
} runningDrag;

std::optional<AcGePoint3d> AskForBasePoint(std::wstring_view prompt) {
    AcGePoint3d point;
    return acedGetPoint(nullptr, prompt, point) == RTNORM ? std::optional(point) : std::nullopt;
}

std::optional<AcGePoint3d> CentreOf(const AcDbObjectIdArray& ids) {
    const std::optional<AcDbExtents> box = CombinedExtents(ids);
    return box ? std::optional(PlanCentreOf(*box)) : std::nullopt;
}

}  // namespace

bool DragEntities(const AcDbObjectIdArray& ids, std::wstring_view prompt, const AcGePoint3d& basePoint,
                  AcGePoint3d* dropPoint) {
    runningDrag = {basePoint, std::nullopt};
    AcGePoint3d picked;
    const bool dropped =
        acedDragGen(SelectionSet(ids).Name(), prompt, kCrosshairCursor, DragTrackCallback, picked) == RTNORM;
    const bool moved = dropped && MoveEntities(ids, runningDrag.cursor.value_or(picked) - runningDrag.basePoint);
    if (dropped && dropPoint) *dropPoint = picked;
    acedRedraw(nullptr, kRedrawUnhighlight);
    return moved;
}

bool DragEntity(AcDbObjectId id, std::wstring_view prompt, const AcGePoint3d& basePoint, AcGePoint3d* dropPoint) {
    return DragEntities({id}, prompt, basePoint, dropPoint);
}

bool DragEntitiesFromBase(const AcDbObjectIdArray& ids, std::wstring_view dragPrompt, bool askForBase,
                          std::wstring_view basePrompt, AcGePoint3d* dropPoint) {
    const std::optional<AcGePoint3d> basePoint = askForBase ? AskForBasePoint(basePrompt) : CentreOf(ids);
    return basePoint && DragEntities(ids, dragPrompt, *basePoint, dropPoint);
}

bool DragEntityFromBase(AcDbObjectId id, std::wstring_view dragPrompt, bool askForBase, std::wstring_view basePrompt,
                        AcGePoint3d* dropPoint) {
    return DragEntitiesFromBase({id}, dragPrompt, askForBase, basePrompt, dropPoint);
}

int DragTrackCallback(ads_point cursor, ads_matrix transform) {
    acedRedraw(nullptr, kRedrawUnhighlight);
    const AcGePoint3d& point = runningDrag.cursor.emplace(cursor[0], cursor[1], cursor[2]);
    ToAdsMatrix(AcGeMatrix3d::translation(point - runningDrag.basePoint), transform);
    acedGrDraw(point, runningDrag.basePoint, kXorColor, 0);
    return RTNORM;
}
