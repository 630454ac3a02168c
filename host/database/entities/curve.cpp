/*
 * Answers questions about a curve from the shapes that chain() returns, so a derived class mainly
 * has to supply that chain. Points, distances, extents and intersections are read from the shapes,
 * and the outcome comes back as a status code. The other way round, EntityFor picks the entity
 * class that fits a single shape. Projection and explosion both go through it, then give the new
 * entity this curve's properties and leave it to the caller.
 */
#include "host/database/entities/curve.h"

#include <algorithm>

#include "host/database/entities/arc.h"
#include "host/database/entities/ellipse.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/entities/line.h"
#include "host/database/entities/ray.h"
#include "host/geometry/arc.h"
#include "host/geometry/intersection.h"

namespace {

std::unique_ptr<AcDbCurve> EntityForLine(const AcGeCurve3d& shape) {
    if (shape.isBounded()) return std::make_unique<AcDbLine>(shape.startPoint(), shape.endPoint());
    auto ray = std::make_unique<AcDbRay>();
    ray->setBasePoint(shape.startPoint());
    ray->setUnitDir(shape.u());
    return ray;
}

std::unique_ptr<AcDbCurve> EntityForArc(const AcGeCircArc3d& arc) {
    const double sweep = arc.endParam() - arc.startParam();
    if (sweep >= kFullTurn) return std::make_unique<AcDbCircle>(arc.center(), arc.normal(), arc.radius());

    // An arc in plan is described as seen from above, whichever way it runs.
    const bool clockwiseInPlan = arc.normal() == -AcGeVector3d::kZAxis;
    const AcGeCircArc3d upright = clockwiseInPlan ? AcGeCircArc3d(arc.reversed()) : arc;
    // Curve parameters count from u, entity angles from the plane's own zero direction, so the
    // angle of u is added. With u at 90 degrees and a start parameter of 30, the arc starts at
    // 120.
    const double start = AngleInPlane(upright.u(), upright.normal()) + upright.startParam();
    return std::make_unique<AcDbArc>(upright.center(), upright.normal(), upright.radius(), start, start + sweep);
}

// A round curve seen edge-on is the line between its outermost points.
std::unique_ptr<AcDbCurve> EntityForEdgeOn(const AcGeCurve3d& shape) {
    const AcGeCurve3d principal = shape.onPrincipalAxes();
    // With v gone, only the cosine part along u is left. The x extents of a unit curve over the
    // same parameters give its reach: 0 to 180 degrees spans -1 to 1, but 0 to 90 only 0 to 1.
    const AcDbExtents reach =
        AcGeCurve3d::round({}, AcGeVector3d::kXAxis, {}, principal.startParam(), principal.endParam()).extents();
    return std::make_unique<AcDbLine>(shape.origin() + principal.u() * reach.minPoint().x,
                                      shape.origin() + principal.u() * reach.maxPoint().x);
}

// Looks at the last shape alone, so only that one may run on without end. An empty chain counts as
// unbounded too; getEndPoint tells the two apart.
bool IsBounded(const CurveChain& chain) {
    return !chain.empty() && chain.back().isBounded();
}

template <class Value>
Acad::ErrorStatus Answer(const std::optional<Value>& found, Value& out, Acad::ErrorStatus failure) {
    // On failure the caller's variable keeps its old value.
    if (found) out = *found;
    return found ? Acad::eOk : failure;
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbCurve, AcDbEntity, "");

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
    const CurveChain shapes = chain();
    if (shapes.empty()) return Acad::eDegenerateGeometry;
    point = shapes.front().startPoint();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
    const CurveChain shapes = chain();
    if (!IsBounded(shapes)) return shapes.empty() ? Acad::eDegenerateGeometry : Acad::eNotApplicable;
    point = shapes.back().endPoint();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& distance) const {
    return Answer(DistanceAlong(chain(), point), distance, Acad::ePointNotOnEntity);
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest) const {
    return Answer(ClosestPointOn(chain(), point), closest, Acad::eDegenerateGeometry);
}

Acad::ErrorStatus AcDbCurve::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& direction,
                                               AcDbCurve*& projected) const {
    projected = nullptr;
    const double steepness = direction.normal().dotProduct(plane.normal());
    // The dot product is the cosine between direction and plane normal. Near 0 the direction runs
    // within the plane and never meets it; the sign is ignored, so projecting from either side
    // works.
    if (std::abs(steepness) <= AcGeContext::gTol.equalVector()) return Acad::eInvalidInput;
    const CurveChain shadow = Transformed(chain(), plane.projection(direction));
    if (shadow.size() != 1) return Acad::eNotImplementedYet;

    projected = EntityFor(shadow.front()).release();
    // A line projected along its own direction shrinks to a point, for which EntityFor gives null.
    if (!projected) return Acad::eDegenerateGeometry;
    return projected->setPropertiesFrom(this);
}

Acad::ErrorStatus AcDbCurve::getGeomExtents(AcDbExtents& extents) const {
    const CurveChain shapes = chain();
    if (!IsBounded(shapes)) return Acad::eInvalidExtents;
    extents = ExtentsOf(shapes);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::explode(AcDbEntityArray& parts) const {
    const CurveChain shapes = chain();
    if (shapes.size() < 2) return Acad::eCannotExplodeEntity;
    appendEntitiesFor(shapes, parts);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                           AcGePoint3dArray& points) const {
    if (!other) return Acad::eNullObjectPointer;
    const AcDbCurve* curve = AcDbCurve::cast(other);
    if (!curve || type != AcDb::kOnBothOperands) return Acad::eNotImplementedYet;

    // Points are gathered here first, so that a pair of shapes that cannot be solved leaves the
    // caller's array as it was. Duplicates are sought only among these, not among points the
    // caller already had.
    AcGePoint3dArray found;
    const CurveChain otherShapes = curve->chain();
    for (const AcGeCurve3d& shape : chain()) {
        for (const AcGeCurve3d& otherShape : otherShapes) {
            const auto crossings = Intersections(shape, otherShape);
            if (!crossings) return Acad::eNotImplementedYet;
            for (const AcGePoint3d& point : *crossings) {
                // A vertex is found on the segments at both of its sides.
                const auto isSame = [&](const AcGePoint3d& known) { return known.distanceTo(point) <= SlackAt(point); };
                if (std::none_of(found.begin(), found.end(), isSame)) found.append(point);
            }
        }
    }
    points.append(found);
    return Acad::eOk;
}

void AcDbCurve::appendEntitiesFor(const CurveChain& shapes, AcDbEntityArray& entities) const {
    for (const AcGeCurve3d& shape : shapes) {
        std::unique_ptr<AcDbCurve> entity = EntityFor(shape);
        // Shapes without a size are passed over in silence, so fewer entities than shapes may be
        // appended.
        if (!entity) continue;
        entity->setPropertiesFrom(this);
        entities.append(entity.release());
    }
}

std::unique_ptr<AcDbCurve> EntityFor(const AcGeCurve3d& shape) {
    if (shape.u().isZeroLength() && shape.v().isZeroLength()) return nullptr;
    if (!shape.isRound()) return EntityForLine(shape);
    if (shape.isCircular()) return EntityForArc(AcGeCircArc3d(shape));
    // The axes may both have a length and yet be parallel, so the test needs the principal ones: u
    // = (3,0,0) with v = (4,0,0) is a flat curve reaching 5 to each side. It must come before the
    // ellipse, which would otherwise get no minor axis.
    if (shape.onPrincipalAxes().v().isZeroLength()) return EntityForEdgeOn(shape);
    return std::make_unique<AcDbEllipse>(shape);
}
