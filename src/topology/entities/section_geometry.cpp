// The axis of a section: its shape, and the lengths and points along it.
#include <memory>

#include "foundation/cad/arc_geometry.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/interaction/current_view.h"
#include "host/database/entities/arc.h"
#include "host/database/entities/line.h"
#include "host/geometry/arc.h"
#include "topology/entities/section.h"
#include "topology/entities/section_arc.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

namespace {

constexpr double kNotMeasurable = -1.0;

// Nothing for a section that is straight, or is measured as if it were.
std::optional<SectionArc> ArcOf(const CSection& section) {
    if (section.GetKind() != SectionKind::kArc) return {};
    return SectionArc::Between(InPlan(section.GetStartPoint()), InPlan(section.GetEndPoint()), section.GetArcRadius());
}

// The arc through both ends as they stand. Its middle lies at their mean height, so that it stays over the plan arc.
AcGeCircArc3d InSpace(const SectionArc& arc, const AcGePoint3d& start, const AcGePoint3d& end) {
    return {start, AtHeight(arc.Middle(), (start.z + end.z) / 2.0), end};
}

// From the start to the point, on the circle through all three; nothing when they span none.
std::optional<double> LengthOnCircleThrough(const AcGePoint3d& start, const AcGePoint3d& point,
                                            const AcGePoint3d& end) {
    if (point.distanceTo(start) < kNegligible || point.distanceTo(end) < kNegligible) return {};
    const AcGeCircArc3d circle(start, point, end);
    if (!(circle.radius() > 0.0)) return {};
    return circle.radius() * (point - circle.center()).angleTo(start - circle.center());
}

}  // namespace

bool CSection::GetArcCenter(AcGePoint3d& center) const {
    const auto arc = ArcOf(*this);
    if (arc) center = AtHeight(arc->Center(), 0.0);
    return arc.has_value();
}

bool CSection::GetMidPoint(AcGePoint3d& out) const {
    if (m_kind == SectionKind::kStraight) {
        const AcGePoint3d start = GetStartPoint();
        out = OnGround(start + (GetEndPoint() - start) / 2.0);
        return true;
    }
    const auto arc = ArcOf(*this);
    if (arc) out = AtHeight(arc->Middle(), 0.0);
    return arc.has_value();
}

double CSection::GetPlanLength() const {
    if (!IsStraightOrArc()) return 0.0;
    const auto arc = ArcOf(*this);
    return arc ? arc->Length() : InPlan(GetStartPoint()).distanceTo(InPlan(GetEndPoint()));
}

double CSection::GetBulge() const {
    const auto arc = ArcOf(*this);
    return arc ? std::copysign(2.0 * arc->Sagitta() / GetStartPoint().distanceTo(GetEndPoint()), m_radius) : 0.0;
}

void CSection::SetArcThroughPoint(const AcGePoint3d& point) {
    const AcGePoint3d start = GetStartPoint();
    const AcGePoint3d end = GetEndPoint();
    const double radius = AcGeCircArc3d(start, point, end).radius();
    m_radius = (point - start).crossProduct(end - start).z < 0.0 ? -radius : radius;
}

double CSection::GetLengthBetween(const AcGePoint3d& a, const AcGePoint3d& b) const {
    if (!IsStraightOrArc()) return 0.0;
    const auto arc = ArcOf(*this);
    return arc ? arc->LengthBetween(InPlan(a), InPlan(b)) : a.distanceTo(b);
}

int CSection::GetDistanceAlongAxis(const AcGePoint3d& point, double& distance) const {
    if (!IsStraightOrArc()) return Acad::eInvalidInput;
    const AcGePoint3d start = GetStartPoint();
    const std::optional<double> onCircle =
        m_kind == SectionKind::kArc ? LengthOnCircleThrough(OnGround(start), OnGround(point), OnGround(GetEndPoint()))
                                    : std::nullopt;
    distance = onCircle ? *onCircle : GetLengthBetween(start, point);
    return Acad::eOk;
}

bool CSection::GetSlopeLength(double& length) const {
    Data::CDataBox atStart, atEnd;
    if (!GetLevelLineAtNode(m_startNodeGuid, atStart) || atStart.IsNull()) return false;
    if (!GetLevelLineAtNode(m_endNodeGuid, atEnd) || atEnd.IsNull()) return false;
    const double planLength = GetPlanLength();
    length = planLength == 0.0 ? 0.0 : std::hypot(planLength, atEnd.GetDouble() - atStart.GetDouble());
    return true;
}

int CSection::GetPointAlongAxis(double distance, AcGePoint3d& point) const {
    if (distance > GetPlanLength() || (m_kind == SectionKind::kArc && m_radius <= 0.0)) return Acad::eInvalidInput;
    GetPointAtDistance(distance, point, /*fromStart=*/1);
    return Acad::eOk;
}

bool CSection::GetPointAtDistance(double distance, AcGePoint3d& point, int fromStart) const {
    const AcGePoint3d start = GetStartPoint();
    const AcGePoint3d end = GetEndPoint();
    const double length = GetPlanLength();
    if (const auto arc = ArcOf(*this)) {
        const double along = fromStart ? distance : length - distance;
        point = AtHeight(InPlan(start).rotateBy(along / m_radius, arc->Center()),
                         start.z + (end.z - start.z) * along / length);
    } else if (IsStraightOrArc()) {
        const AcGeVector3d step = (end - start).normal() * distance;
        point = fromStart ? start + step : end - step;
    }
    return length >= distance;
}

AcGeVector3d CSection::GetNormalAt(double fraction) const {
    const auto arc = ArcOf(*this);
    if (!arc) {
        const AcGeVector3d chord = GetEndPoint() - GetStartPoint();
        return chord.isZeroLength() ? AcGeVector3d() : chord.perpVector();
    }
    AcGePoint3d point;
    GetPointAtDistance(arc->Length() * fraction, point, /*fromStart=*/1);
    return (OnGround(point) - AtHeight(arc->Center(), 0.0)).normal();
}

AcGeCurve3d* CSection::CreateAxisGeometry() const {
    if (!IsStraightOrArc()) return nullptr;
    if (const auto arc = ArcOf(*this)) return new AcGeCircArc3d(InSpace(*arc, GetStartPoint(), GetEndPoint()));
    return new AcGeLineSeg3d(GetStartPoint(), GetEndPoint());
}

int CSection::GetClosestAxisPoint(const AcGePoint3d& point, AcGePoint3d& closest) const {
    const std::unique_ptr<AcGeCurve3d> axis(CreateAxisGeometry());
    if (!axis) return Acad::eInvalidInput;
    closest = axis->closestPointTo(point);
    return Acad::eOk;
}

AcDbCurve* CSection::GetAxisCurve() {
    if (m_axisCurve) return m_axisCurve.get();
    const AcGePoint3d start = GetStartPoint();
    const AcGePoint3d end = GetEndPoint();
    if (m_kind == SectionKind::kStraight) {
        const bool keepsHeights = System::CSystemManager::IsAxisLineSystem(GetSystem());
        m_axisCurve =
            std::make_unique<AcDbLine>(keepsHeights ? start : OnGround(start), keepsHeights ? end : OnGround(end));
    } else if (const auto arc = ArcOf(*this)) {
        double from = (InPlan(start) - arc->Center()).angle();
        double to = (InPlan(end) - arc->Center()).angle();
        if (m_radius < 0.0) std::swap(from, to);  // A drawn arc always runs counterclockwise.
        m_axisCurve = std::make_unique<AcDbArc>(AtHeight(arc->Center(), 0.0), std::abs(m_radius), from, to);
    }
    return m_axisCurve.get();
}

bool CSection::IsPointOnAxisInPlan(const AcGePoint3d& point, double tolerance) {
    const AcDbCurve* axis = GetAxisCurve();
    AcDbCurve* projected = nullptr;
    if (!axis || axis->getProjectedCurve(AcGePlane::kXYPlane, AcGeVector3d::kZAxis, projected) != Acad::eOk) {
        return false;
    }
    const std::unique_ptr<AcDbCurve> inPlan(projected);
    AcGePoint3d closest;
    return inPlan->getClosestPointTo(OnGround(point), closest) == Acad::eOk &&
           tolerance > closest.distanceTo(OnGround(point));
}

double CSection::GetDistanceFromStart(const AcGePoint3d& point) const {
    const CEntityPtr<AcDbCurve> curve(GetHandle(), AcDb::kForRead);
    double distance = 0.0;
    if (!curve || curve->getDistAtPoint(point, distance) != Acad::eOk) return kNotMeasurable;

    AcGePoint3d curveEnd;
    const bool runsBackwards =
        curve->getEndPoint(curveEnd) == Acad::eOk && curveEnd.distanceTo(GetStartPoint()) < kNegligible;
    return runsBackwards ? GetPlanLength() - distance : distance;
}

void CSection::OffsetPointsByPixels(const AcGePoint3dArray& points, AcGePoint3dArray& left, AcGePoint3dArray& right,
                                    int pixels) {
    const double offset = GetPixelSize() * pixels;
    for (int i = 0; i + 1 < points.length(); ++i) {
        const AcGeVector3d side = (points[i + 1] - points[i]).crossProduct(AcGeVector3d::kZAxis).normal() * offset;
        for (const AcGePoint3d& point : {points[i], points[i + 1]}) {
            left.append(point + side);
            right.append(point - side);
        }
    }
}

}  // namespace TevGis::Topology
