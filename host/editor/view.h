// The view of the drawing, its coordinate systems and the windows that show it.
#pragma once

#include "host/database/error_status.h"
#include "host/database/resbuf.h"
#include "host/geometry/point.h"
#include "host/ui/window.h"

// The description of a view. The centre is in display coordinates, the direction runs from the target to the eye.
struct AcDbViewTableRecord {
    AcGePoint2d centerPoint;
    double height = 1.0;
    double width = 1.0;
    AcGeVector3d viewDirection = AcGeVector3d::kZAxis;
    AcGePoint3d target;
    double viewTwist = 0.0;
    double lensLength = 50.0;
    double frontClipDistance = 0.0;
    double backClipDistance = 0.0;
    bool perspectiveEnabled = false;
    bool frontClipEnabled = false;
    bool backClipEnabled = false;
    bool frontClipAtEye = false;
    bool isPaperspaceView = false;
};

class AcDbViewport;

// Shows at least the view's rectangle, sets the system variables of the view and repaints. The host has one viewport,
// which null stands for. A view without a size or a direction is refused.
Acad::ErrorStatus acedSetCurrentView(const AcDbViewTableRecord* view, AcDbViewport* viewport);

// The view that was set last.
const AcDbViewTableRecord& CurrentView();

// The values of the RTSHORT buffers that acedTrans takes. The host's user coordinates are always the world's.
enum CoordinateSystemCode : int16_t { kWorldCoordinates = 0, kUserCoordinates = 1, kDisplayCoordinates = 2 };

// Converts a point, or with the flag a displacement; RTNORM or RTERROR.
int acedTrans(const AcGePoint3d& point, const resbuf* from, const resbuf* to, int displacement, AcGePoint3d& result);

// The main window, and the drawing's window, whose client area is as large as "SCREENSIZE" says.
CWnd* acedGetAcadFrame();
CWnd* acedGetAcadDwgView();
