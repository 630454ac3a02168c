#include "foundation/interaction/temporary_graphics.h"

#include <cmath>

#include "foundation/cad/curve_vertices.h"
#include "foundation/cad/document_lock.h"
#include "foundation/cad/entity_erasing.h"
#include "foundation/cad/entity_transforms.h"
#include "foundation/cad/flattening.h"
#include "host/database/entities/arc.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/line.h"
#include "host/database/group_codes.h"
#include "host/editor/graphics.h"
#include "host/geometry/angle.h"

namespace {

constexpr double kArcStep = 0.035;
constexpr double kArcWrapAngle = 6.28;
constexpr double kCircleStep = 0.086;
constexpr double kCurveDeviation = 0.5;

// A block reference with a shorter diagonal than this gets a box of that reach for its cross.
constexpr double kTinyReferenceSize = 0.1;
constexpr AcGeVector3d kTinyReferenceReach{1.41, 1.41, 0.0};
constexpr double kCrossEnlargement = 5.0;

// Stops at the first vector that the host refuses.
bool DrawChain(const AcGePoint3dArray& points, int color, int highlight) {
    for (int index = 1; index < points.length(); ++index) {
        if (acedGrDraw(points[index - 1], points[index], color, highlight) != RTNORM) return false;
    }
    return points.length() >= 2;
}

AcGeVector3d Polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0};
}

// From the start to less than two steps before the end. The running angle can jump over an end that lies where it
// wraps, so the arc's sweep bounds the walk too.
AcGePoint3dArray StepAlongArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle) {
    const double sweep = kFullTurn - WithinOneTurn(startAngle - endAngle);
    AcGePoint3dArray points = {OnGround(centre + Polar(radius, startAngle))};
    for (double angle = startAngle + kArcStep;
         std::abs(endAngle - angle) > kArcStep && points.length() * kArcStep <= sweep; angle += kArcStep) {
        if (angle > kArcWrapAngle) angle -= kArcWrapAngle;
        points.append(OnGround(centre + Polar(radius, angle)));
    }
    return points;
}

// The vector and its mirror images in both axes and both diagonals.
void DrawEightfold(const AcGePoint3d& centre, AcGeVector3d from, AcGeVector3d to, int color) {
    for (int half = 0; half < 2; ++half) {
        for (const double xSign : {1.0, -1.0}) {
            for (const double ySign : {1.0, -1.0}) {
                acedGrDraw(centre + AcGeVector3d(xSign * from.x, ySign * from.y, 0.0),
                           centre + AcGeVector3d(xSign * to.x, ySign * to.y, 0.0), color, kHighlighted);
            }
        }
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
    }
}

bool IsClosedCurve(AcDbObjectId id) {
    const CEntityPtr<AcDbCurve> curve(id, AcDb::kForRead);
    return curve && curve->isClosed();
}

}  // namespace

void DrawLineTemporary(const AcGePoint3d& from, const AcGePoint3d& to, int color, int highlight, const void* suppress) {
    if (!suppress) acedGrDraw(from, to, color, highlight);
}

void DrawPolylineTemporary(const AcGePoint3dArray& points, bool closed, int color, int highlight,
                           const void* suppress) {
    if (suppress || !DrawChain(points, color, highlight)) return;
    if (closed) acedGrDraw(points.last(), points.first(), color, highlight);
}

void DrawArcTemporary(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, int color,
                      int highlight, const void* suppress) {
    AcGePoint3dArray points = StepAlongArc(centre, radius, startAngle, endAngle);
    points.append(OnGround(centre + Polar(radius, endAngle)));
    DrawPolylineTemporary(points, false, color, highlight, suppress);
}

void DrawCrossTemporary(const AcGePoint3d& point, double size, int color, const void* suppress) {
    AcGeVector2d arm(size, size);
    for (int quarter = 0; quarter < 4; ++quarter, arm = arm.perpVector()) {
        DrawLineTemporary(point, AtHeight(InPlan(point) + arm, point.z), color, kHighlighted, suppress);
    }
}

void DrawCurveTemporary(AcDbObjectId curveId, int color, int highlight, const void* suppress) {
    AcGePoint3dArray points;
    if (HasBulges(curveId)) {
        AcDbObjectId flattenedId;
        FlattenPolyline(curveId, kCurveDeviation, flattenedId, true);
        GetCurveVertices(flattenedId, points);
        EraseEntity(flattenedId);
    } else {
        GetCurveVertices(curveId, points);
    }
    DrawPolylineTemporary(points, IsClosedCurve(curveId), color, highlight, suppress);
}

bool DrawLine(const CEntityPtr<AcDbLine>& line, int color, int highlight) {
    return line && DrawChain({line->startPoint(), line->endPoint()}, color, highlight);
}

bool DrawPolyline2d(const CEntityPtr<AcDb2dPolyline>& polyline, int color, int highlight) {
    return polyline && DrawChain(VerticesOf(*polyline), color, highlight);
}

bool DrawPolyline3d(const CEntityPtr<AcDb3dPolyline>& polyline, int color, int highlight) {
    return polyline && DrawChain(VerticesOf(*polyline), color, highlight);
}

bool DrawLightPolyline(const CEntityPtr<AcDbPolyline>& polyline, int color, int highlight) {
    return polyline && DrawChain(VerticesOf(*polyline), color, highlight);
}

bool DrawArc(const CEntityPtr<AcDbArc>& arc, int color, int highlight) {
    if (!arc) return false;
    DrawChain(StepAlongArc(arc->center(), arc->radius(), arc->startAngle(), arc->endAngle()), color, highlight);
    return true;
}

void DrawCircle(const CEntityPtr<AcDbCircle>& circle, int color) {
    if (!circle) return;
    AcGeVector3d previous = Polar(circle->radius(), 0.0);
    for (double angle = 0.0; angle <= kQuarterTurn / 2.0 + kCircleStep; angle += kCircleStep) {
        const AcGeVector3d current = Polar(circle->radius(), angle);
        DrawEightfold(OnGround(circle->center()), previous, current, color);
        previous = current;
    }
}

bool DrawBlockReferenceCross(const CEntityPtr<AcDbBlockReference>& reference, int color, int highlight) {
    if (!reference) return false;
    AcDbExtents box;
    if (reference->geomExtentsBestFit(box) != Acad::eOk) box.addPoint(reference->position());
    const AcGePoint3d centre = PlanCentreOf(box);
    if (box.maxPoint().distanceTo(box.minPoint()) < kTinyReferenceSize) {
        const AcGePoint3d middle = AtHeight(InPlan(centre), box.minPoint().z);
        box.addExt({middle - kTinyReferenceReach, middle + kTinyReferenceReach});
    }
    box.transformBy(AcGeMatrix3d::scaling(kCrossEnlargement, centre));

    const AcGePoint3d low = box.minPoint();
    const AcGePoint3d high = box.maxPoint();
    acedGrDraw(high, low, color, highlight);
    acedGrDraw({high.x, low.y, high.z}, {low.x, high.y, low.z}, color, highlight);
    return true;
}

void HighlightEntities(const AcDbObjectIdArray& ids, bool on) {
    const CDocumentLock lock;
    for (const AcDbObjectId id : ids) {
        if (const CEntityPtr<AcDbEntity> entity{id, AcDb::kForRead}) on ? entity->highlight() : entity->unhighlight();
    }
}
