#include "foundation/cad/flattening.h"

#include <algorithm>
#include <cmath>

#include "foundation/cad/arc_geometry.h"
#include "foundation/cad/curve_vertices.h"
#include "foundation/cad/entity_erasing.h"
#include "foundation/cad/entity_factories.h"
#include "foundation/cad/sub_entities.h"
#include "host/database/entities/arc.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/object_pointer.h"
#include "host/geometry/angle.h"
#include "host/geometry/arc.h"
#include "host/os/numbers.h"

namespace {

// A 2D or light polyline, apart from its entity. It is given in its own plane, where alone its bulges hold.
struct Outline {
    std::vector<BulgedVertex> vertices;
    double elevation = 0.0;
    bool closed = false;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
};

// Seen from above, so that the heights of the three points do not count.
double AnticlockwiseSweep(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& centre) {
    const AcGeVector2d toStart = InPlan(start) - InPlan(centre);
    const AcGeVector2d toEnd = InPlan(end) - InPlan(centre);
    const double angle = toStart.angleTo(toEnd);
    return toStart.crossProduct(toEnd) < 0.0 ? kFullTurn - angle : angle;
}

// A negative sweep runs clockwise.
void AppendChords(const AcGePoint3d& start, const AcGePoint3d& centre, double radius, double sweep, double deviation,
                  AcGePoint3dArray& points) {
    const double widestChordAngle = 2.0 * std::acos(1.0 - deviation / radius);
    if (!(widestChordAngle > 0.0)) return;  // also when the deviation is out of range and the angle is no number

    // The nearest whole number of the widest chords, and one more to stay within the deviation.
    const int chords = SaturatingCast<int>(std::abs(sweep) / widestChordAngle + 1.5);
    for (int index = 0; index <= chords; ++index) {
        points.append(AcGePoint3d(start).rotateBy(sweep * index / chords, AcGeVector3d::kZAxis, centre));
    }
}

Outline OutlineOf(const AcDb2dPolyline& polyline) {
    Outline outline{{}, polyline.elevation(), polyline.isClosed(), polyline.normal()};
    for (const AcDbObjectId id : VertexIdsOf(polyline)) {
        const CEntityPtr<AcDb2dVertex> vertex(id, AcDb::kForRead);
        if (vertex) outline.vertices.push_back({InPlan(vertex->position()), vertex->bulge()});
    }
    return outline;
}

Outline OutlineOf(const AcDbPolyline& polyline) {
    Outline outline{{}, polyline.elevation(), polyline.isClosed(), polyline.normal()};
    for (unsigned index = 0; index < polyline.numVerts(); ++index) {
        BulgedVertex& vertex = outline.vertices.emplace_back();
        polyline.getPointAt(index, vertex.point);
        polyline.getBulgeAt(index, vertex.bulge);
    }
    return outline;
}

// Without vertices for anything but the two kinds.
Outline OutlineOf(AcDbObjectId id) {
    const CEntityPtr<AcDbEntity> entity(id, AcDb::kForRead);
    if (const auto* polyline = AcDb2dPolyline::cast(entity.Get())) return OutlineOf(*polyline);
    if (const auto* polyline = AcDbPolyline::cast(entity.Get())) return OutlineOf(*polyline);
    return {};
}

void AppendArcSegment(const BulgedVertex& from, const AcGePoint2d& to, double elevation, double deviation,
                      AcGePoint3dArray& chain) {
    const AcGeCircArc2d arc(from.point, to, from.bulge);
    const double sweep = 4.0 * std::atan(from.bulge);
    AppendChords(AtHeight(from.point, elevation), AtHeight(arc.center(), elevation), arc.radius(), sweep, deviation,
                 chain);
}

AcGePoint3dArray ChainOf(const Outline& outline, double deviation) {
    AcGePoint3dArray chain;
    const size_t count = outline.vertices.size();
    for (size_t index = 0; index < count; ++index) {
        const BulgedVertex& vertex = outline.vertices[index];
        const bool startsSegment = outline.closed || index + 1 < count;
        if (startsSegment && std::abs(vertex.bulge) > kNegligible) {
            AppendArcSegment(vertex, outline.vertices[(index + 1) % count].point, outline.elevation, deviation, chain);
        } else {
            chain.append(AtHeight(vertex.point, outline.elevation));
        }
    }
    return chain;
}

void CreateInPlaneOf(const Outline& outline, const AcGePoint3dArray& chain, AcDbObjectId& resultId) {
    CEntityPtr<AcDbPolyline> polyline;
    CreateLightPolyline(resultId, chain, outline.elevation, outline.closed, &polyline);
    if (polyline) polyline->transformBy(AcGeMatrix3d::planeToWorld(outline.normal));
}

void Rebuild(AcDb2dPolyline& polyline, AcGePoint3dArray chain) {
    EraseEntities(VertexIdsOf(polyline));
    if (polyline.isClosed() && !chain.isEmpty()) chain.append(chain.first());
    for (const AcGePoint3d& point : chain) polyline.appendVertex(AcDbObjectPointer<AcDb2dVertex>::create(point).get());
}

void Rebuild(AcDbPolyline& polyline, const AcGePoint3dArray& chain) {
    const bool closed = polyline.isClosed();
    polyline.reset(false, 0);
    AppendVertices(polyline, chain);
    polyline.setClosed(closed);
}

template <class Polyline>
void RebuildIfOfClass(AcDbObjectId id, const AcGePoint3dArray& chain, AcDbObjectId& resultId) {
    const CEntityPtr<Polyline> polyline(id, AcDb::kForWrite);
    if (!polyline) return;
    Rebuild(*polyline, chain);
    resultId = id;
}

}  // namespace

void ArcToPoints(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& centre, double radius,
                 double deviation, AcGePoint3dArray& points) {
    AppendChords(start, centre, radius, AnticlockwiseSweep(start, end, centre), deviation, points);
}

void CircleToPoints(const AcGePoint3d& centre, double radius, double deviation, AcGePoint3dArray& points) {
    AppendChords(centre + radius * AcGeVector3d::kXAxis, centre, radius, kFullTurn, deviation, points);
}

void ArcEntityToPoints(AcDbObjectId arcId, double deviation, AcGePoint3dArray& points) {
    const CEntityPtr<AcDbArc> arc(arcId, AcDb::kForRead);
    if (!arc) return;
    ArcToPoints(GetArcStartNodePosition(arc), GetArcEndNodePosition(arc), arc->center(), arc->radius(), deviation,
                points);
}

void ArcEntityToPointsFrom(AcDbObjectId arcId, double deviation, AcGePoint3dArray& points, const AcGePoint3d& from) {
    ArcToPointsFrom(CEntityPtr<AcDbArc>(arcId, AcDb::kForRead).Get(), deviation, points, from);
}

void ArcToPointsFrom(const AcDbArc* arc, double deviation, AcGePoint3dArray& points, const AcGePoint3d& from) {
    if (!arc) return;
    const AcGePoint3d start = GetArcStartNodePosition(*arc);
    const AcGePoint3d end = GetArcEndNodePosition(*arc);
    const double sweep = AnticlockwiseSweep(start, end, arc->center());
    const bool backwards = end.distanceTo(from) <= kNegligible;
    AppendChords(backwards ? end : start, arc->center(), arc->radius(), backwards ? -sweep : sweep, deviation, points);
}

bool HasBulges(AcDbObjectId id) {
    return std::ranges::any_of(OutlineOf(id).vertices, [](const BulgedVertex& vertex) { return vertex.bulge != 0.0; });
}

void FlattenPolyline(AcDbObjectId id, double deviation, AcDbObjectId& resultId, bool createNew) {
    const Outline outline = OutlineOf(id);
    const AcGePoint3dArray chain = ChainOf(outline, deviation);
    if (createNew) {
        if (!chain.isEmpty()) CreateInPlaneOf(outline, chain, resultId);
        return;
    }
    RebuildIfOfClass<AcDb2dPolyline>(id, chain, resultId);
    RebuildIfOfClass<AcDbPolyline>(id, chain, resultId);
}
