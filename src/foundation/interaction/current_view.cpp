#include "foundation/interaction/current_view.h"

#include <cmath>

#include "foundation/cad/entity_transforms.h"
#include "host/database/group_codes.h"
#include "host/editor/system_variables.h"
#include "host/editor/view.h"

namespace {

// A window with a shorter diagonal than this gives way to the small square.
constexpr double kShortestDiagonal = 1.42;
constexpr AcGeVector3d kSmallSquareDiagonal{5.0, 5.0, 0.0};

constexpr int kPaperSpaceViewport = 1;

AcGePoint3d FromUserCoordinates(const AcGePoint3d& point, CoordinateSystemCode system) {
    const ResbufChain from(acutBuildList(RTSHORT, int{kUserCoordinates}));
    const ResbufChain to(acutBuildList(RTSHORT, int{system}));
    AcGePoint3d converted;
    acedTrans(point, from.get(), to.get(), 0, converted);
    return converted;
}

AcGePoint2d OnDisplay(const AcGePoint3d& corner) {
    return InPlan(FromUserCoordinates({corner.x, corner.y, 0.0}, kDisplayCoordinates));
}

// Looks at the drawing as the present view does, without perspective or clipping.
AcDbViewTableRecord ViewFromPresentCamera() {
    AcDbViewTableRecord view;
    view.viewDirection = FromUserCoordinates(SystemVariable<AcGePoint3d>(L"VIEWDIR"), kWorldCoordinates).asVector();
    view.target = FromUserCoordinates(SystemVariable<AcGePoint3d>(L"TARGET"), kWorldCoordinates);
    view.lensLength = SystemVariable<double>(L"LENSLENGTH");
    view.viewTwist = SystemVariable<double>(L"VIEWTWIST");
    view.isPaperspaceView =
        SystemVariable<int>(L"TILEMODE") == 0 && SystemVariable<int>(L"CVPORT") == kPaperSpaceViewport;
    if (!view.isPaperspaceView) {
        view.frontClipDistance = SystemVariable<double>(L"FRONTZ");
        view.backClipDistance = SystemVariable<double>(L"BACKZ");
    }
    return view;
}

}  // namespace

void GetViewExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
    const AcGePoint2d centre = InPlan(SystemVariable<AcGePoint3d>(L"VIEWCTR"));
    const auto screen = SystemVariable<AcGePoint3d>(L"SCREENSIZE");
    const auto height = SystemVariable<double>(L"VIEWSIZE");
    const AcGeVector2d size(screen.x / screen.y * height, height);
    lowerLeft = AtHeight(centre - size / 2.0, 0.0);
    upperRight = AtHeight(centre + size / 2.0, 0.0);
}

double GetPixelSize() {
    CRect clientArea;
    acedGetAcadDwgView()->GetClientRect(&clientArea);
    return SystemVariable<double>(L"VIEWSIZE") / clientArea.Height();
}

double GetThreePixelSize() {
    return GetPixelSize() * 3.0;
}

Acad::ErrorStatus ZoomWindow(const AcGePoint3d& firstCorner, const AcGePoint3d& secondCorner) {
    const bool tooSmall = firstCorner.distanceTo(secondCorner) < kShortestDiagonal;
    const AcGePoint2d corner = OnDisplay(firstCorner);
    const AcGeVector2d diagonal = OnDisplay(tooSmall ? firstCorner + kSmallSquareDiagonal : secondCorner) - corner;

    AcDbViewTableRecord view = ViewFromPresentCamera();
    view.centerPoint = corner + diagonal / 2.0;
    view.width = std::abs(diagonal.x);
    view.height = std::abs(diagonal.y);
    return acedSetCurrentView(&view, nullptr);
}

Acad::ErrorStatus ZoomToExtents(const AcDbExtents& box) {
    return box.isEmpty() ? Acad::eInvalidExtents : ZoomWindow(box.maxPoint(), box.minPoint());
}

Acad::ErrorStatus ZoomToEntities(const AcDbObjectIdArray& ids, double factor) {
    std::optional<AcDbExtents> box = CombinedExtents(ids);
    if (!box) return Acad::eInvalidExtents;
    if (const AcGePoint3d high = box->maxPoint(); high.distanceTo(box->minPoint()) < kShortestDiagonal) {
        box->set(high - kSmallSquareDiagonal / 2.0, high + kSmallSquareDiagonal / 2.0);
    }
    box->transformBy(AcGeMatrix3d::scaling(factor, PlanCentreOf(*box)));
    return ZoomToExtents(*box);
}

Acad::ErrorStatus ZoomToEntity(AcDbObjectId id, double factor) {
    return ZoomToEntities({id}, factor);
}
