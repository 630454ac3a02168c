/*
 * Holds the one current view in two forms: the record as it was given, and the system variables
 * derived from it. The coordinate conversions read the variables, not the record. A later
 * acedSetVar on "TARGET", "VIEWDIR" or "VIEWTWIST" therefore changes what acedTrans answers, while
 * CurrentView still returns the record that was set.
 */
#include "host/editor/view.h"

#include <algorithm>
#include <optional>

#include "host/database/group_codes.h"
#include "host/editor/graphics.h"
#include "host/editor/system_variables.h"
#include "host/geometry/matrix.h"
#include "host/os/numbers.h"

namespace {

// The bits of "VIEWMODE".
constexpr int kPerspective = 1;
constexpr int kFrontClip = 2;
constexpr int kBackClip = 4;
constexpr int kFrontClipNotAtEye = 16;

AcDbViewTableRecord currentView;

// The last bit is inverted: it is set when the front clip is not at the eye. A default record
// therefore gives 16, and perspective with back clipping and the front clip at the eye gives 1 + 4
// = 5.
int ViewModeOf(const AcDbViewTableRecord& view) {
    return (view.perspectiveEnabled ? kPerspective : 0) | (view.frontClipEnabled ? kFrontClip : 0) |
           (view.backClipEnabled ? kBackClip : 0) | (view.frontClipAtEye ? 0 : kFrontClipNotAtEye);
}

// Display coordinates start at the target and look against the view direction. The twist turns the picture
// anticlockwise, and so the axes clockwise.
AcGeMatrix3d DisplayToWorld() {
    // Applied from right to left: undo the twist within the display plane, tilt that plane to face
    // the view direction, then move it to the target. With a twist of a quarter turn, (1, 0) first
    // becomes (0, -1).
    return AcGeMatrix3d::translation(SystemVariable<AcGePoint3d>(L"TARGET").asVector()) *
           AcGeMatrix3d::planeToWorld(SystemVariable<AcGePoint3d>(L"VIEWDIR").asVector().normal()) *
           AcGeMatrix3d::rotation(-SystemVariable<double>(L"VIEWTWIST"), AcGeVector3d::kZAxis);
}

std::optional<AcGeMatrix3d> ToWorld(const resbuf* system) {
    if (!system || system->restype != RTSHORT) return std::nullopt;
    switch (system->resval.rint) {
    case kWorldCoordinates:
    case kUserCoordinates: return AcGeMatrix3d::kIdentity;
    case kDisplayCoordinates: return DisplayToWorld();
    default: return std::nullopt;
    }
}

// The view grows in one direction until it has the screen's proportions.
double HeightThatShows(const AcDbViewTableRecord& view) {
    // On a screen of 1920 by 1080, a view 32 wide and 10 high needs a height of 32 * 1080 / 1920 =
    // 18.
    const auto screen = SystemVariable<AcGePoint3d>(L"SCREENSIZE");
    return std::max(view.height, view.width * screen.y / screen.x);
}

}  // namespace

Acad::ErrorStatus acedSetCurrentView(const AcDbViewTableRecord* view, AcDbViewport* viewport) {
    if (!view || viewport || view->viewDirection.isZeroLength()) return Acad::eInvalidInput;
    const double height = HeightThatShows(*view);
    // The checks stand before the first assignment, so a refused view changes nothing.
    if (!(height > 0.0)) return Acad::eInvalidInput;

    currentView = *view;
    acedSetVar(L"TARGET", view->target);
    acedSetVar(L"VIEWDIR", AcGePoint3d::kOrigin + view->viewDirection);
    acedSetVar(L"VIEWTWIST", view->viewTwist);
    // Must follow the three variables above, which DisplayToWorld reads; any earlier and the
    // centre would be converted with the previous view.
    acedSetVar(L"VIEWCTR", DisplayToWorld() * AtHeight(view->centerPoint, 0.0));
    acedSetVar(L"VIEWSIZE", height);
    acedSetVar(L"VIEWMODE", ViewModeOf(*view));
    acedSetVar(L"LENSLENGTH", view->lensLength);
    acedSetVar(L"FRONTZ", view->frontClipDistance);
    acedSetVar(L"BACKZ", view->backClipDistance);
    acedRedraw(nullptr, kRedrawUnhighlight);
    return Acad::eOk;
}

const AcDbViewTableRecord& CurrentView() {
    return currentView;
}

int acedTrans(const AcGePoint3d& point, const resbuf* from, const resbuf* to, int displacement, AcGePoint3d& result) {
    const std::optional<AcGeMatrix3d> source = ToWorld(from);
    const std::optional<AcGeMatrix3d> target = ToWorld(to);
    if (!source || !target) return RTERROR;
    // From the source system to the world, then from the world into the target system.
    const AcGeMatrix3d transform = target->inverse() * *source;
    // A displacement is transformed as a vector, so the translation does not touch it. With a
    // target at (10, 0, 0), that point becomes the display origin, but a displacement of (10, 0,
    // 0) keeps its length.
    result = displacement ? AcGePoint3d::kOrigin + transform * point.asVector() : transform * point;
    return RTNORM;
}

CWnd* acedGetAcadFrame() {
    static CWnd frame;
    return &frame;
}

// The same static window each time, which the caller must not delete. It is resized at every call,
// so a new "SCREENSIZE" shows only then.
CWnd* acedGetAcadDwgView() {
    static CWnd window;
    const auto screen = SystemVariable<AcGePoint3d>(L"SCREENSIZE");
    window.MoveWindow({0, 0, SaturatingCast<int>(screen.x), SaturatingCast<int>(screen.y)});
    return &window;
}
