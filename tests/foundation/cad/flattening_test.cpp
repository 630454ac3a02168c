/*
 * Turns arcs, circles and bulged polylines into straight chords that stray from the curve by at
 * most a given deviation. The first tests work on plain points, the later ones on entities in the
 * drawing. The polyline tests run once for each of two polyline classes, which must give the same
 * shape.
 */
#include "foundation/cad/flattening.h"

#include "foundation/cad/curve_vertices.h"
#include "host/database/entities/arc.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_2d.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;

TEST(ArcToPoints, RunsAnticlockwiseInEqualChords) {
    AcGePoint3dArray points;
    // A chord over angle t strays by 10 * (1 - cos(t/2)), so 0.5 allows about 36.4 degrees. A
    // quarter turn then needs three chords of 30 degrees. The elevation is the start point's 4,
    // not the end's 9.
    ArcToPoints({10, 0, 4}, {0, 10, 9}, {}, 10, 0.5, points);
    const double side = 5 * std::sqrt(3.0);
    EXPECT_THAT(points, ElementsAre(IsAt(10, 0, 4), IsAt(side, 5, 4), IsAt(5, side, 4), IsAt(0, 10, 4)));

    points.removeAll();
    // A deviation of 5 allows 120 degrees, and the anticlockwise way round is 270, so three chords
    // of 90 result.
    ArcToPoints({10, 0, 0}, {0, -10, 0}, {}, 10, 5, points);
    EXPECT_THAT(points, ElementsAre(IsAt(10, 0), IsAt(0, 10), IsAt(-10, 0), IsAt(0, -10)));

    points = {{7, 7, 7}};
    // A deviation of 4 equals the diameter and is still accepted. The circle then goes out and
    // back in two chords instead of shrinking to a point, and the points are appended.
    CircleToPoints({1, 0, 0}, 2, 4, points);
    EXPECT_THAT(points, ElementsAre(IsAt(7, 7, 7), IsAt(3, 0), IsAt(-1, 0), IsAt(3, 0)));
}

TEST(ArcToPoints, GivesNothingForADeviationOutOfRange) {
    // 4.1 exceeds the diameter, and 1e-300 is lost in rounding beside the radius 2, so no usable
    // chord angle comes of it.
    for (const double deviation : {0.0, -1.0, 4.1, 1e-300}) {
        AcGePoint3dArray points;
        CircleToPoints({}, 2, deviation, points);
        EXPECT_THAT(points, ElementsAre()) << deviation;
    }
}

using Flattening = EntityTest;

TEST_F(Flattening, AnArcEntityIsWalkedFromEitherEnd) {
    const AcDbObjectId arcId = AddToModelSpace(new AcDbArc({}, 2, 0, kHalfTurn));
    AcGePoint3dArray forwards, backwards, fromElsewhere, none;
    ArcEntityToPoints(arcId, 2, forwards);
    // A start within a small tolerance of the arc's end reverses the walk: 0.00005 off is near
    // enough, 0.001 is not and falls back to the forward order.
    ArcEntityToPointsFrom(arcId, 2, backwards, {-2, 0.00005, 0});
    ArcEntityToPointsFrom(arcId, 2, fromElsewhere, {-2, 0.001, 0});
    EXPECT_THAT(forwards, ElementsAre(IsAt(2, 0), IsAt(0, 2), IsAt(-2, 0)));
    EXPECT_THAT(backwards, ElementsAre(IsAt(-2, 0), IsAt(0, 2), IsAt(2, 0)));
    EXPECT_EQ(fromElsewhere, forwards);

    // A circle has no ends to start from and gives no points.
    ArcEntityToPointsFrom(AddCircle({}, 2), 2, none, {});
    EXPECT_THAT(none, ElementsAre());
}

TEST_F(Flattening, LeavesOtherEntitiesAlone) {
    const AcDbObjectId lineId = AddLine({}, {1, 0, 0});
    AcDbObjectId resultId;
    FlattenPolyline(lineId, 1, resultId, true);
    FlattenPolyline(lineId, 1, resultId, false);
    EXPECT_TRUE(resultId.isNull());
    EXPECT_FALSE(HasBulges(lineId));

    AcGePoint3dArray points = {{9, 9, 9}};
    // The result is the array's total length, not the number added: one point was there, the line
    // adds two, the circle none and the rectangle four.
    EXPECT_EQ(GetCurveVertices(lineId, points), 3);
    EXPECT_EQ(GetCurveVertices(AddCircle({}, 1), points), 3);
    EXPECT_EQ(GetCurveVertices(AddRectangle({}, {1, 1, 0}), points), 7);
}

enum class Kind { Light, TwoD };

class PolylineFlattening : public EntityTest, public testing::WithParamInterface<Kind> {
protected:
    // At elevation 5.
    static AcDbObjectId AddPolyline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, bool closed) {
        // The 2D class takes its points and bulges at once, while the light one is filled vertex
        // by vertex. Both need a bulge for every point.
        if (GetParam() == Kind::TwoD) {
            return AddToModelSpace(new AcDb2dPolyline(AcDb::k2dSimplePoly, points, 5, closed, 0, 0, &bulges));
        }
        auto* polyline = new AcDbPolyline;
        for (int index = 0; index < points.length(); ++index) {
            polyline->addVertexAt(index, InPlan(points[index]), bulges[index]);
        }
        polyline->setElevation(5);
        polyline->setClosed(closed);
        return AddToModelSpace(polyline);
    }
};

TEST_P(PolylineFlattening, MakesANewPolylineAndIgnoresTheLastBulgeOfAnOpenOne) {
    // Bulge -1 is a clockwise half circle, here over (2,2). The bulge 0.00005 is small enough to
    // count as straight, and the last one would belong to a closing segment that an open polyline
    // lacks.
    const AcDbObjectId id = AddPolyline({{}, {4, 0, 0}, {6, 0, 0}}, {-1, 0.00005, 1}, false);
    AcDbObjectId newId;
    FlattenPolyline(id, 2, newId, true);
    // Each segment brings both its ends, so the joint at (4,0) appears twice.
    EXPECT_THAT(VerticesOfCurve(newId),
                ElementsAre(IsAt(0, 0, 5), IsAt(2, 2, 5), IsAt(4, 0, 5), IsAt(4, 0, 5), IsAt(6, 0, 5)));
    EXPECT_FALSE(Open<AcDbPolyline>(newId)->isClosed());
    EXPECT_FALSE(HasBulges(newId));
    EXPECT_TRUE(HasBulges(id));
}

TEST_P(PolylineFlattening, RebuildsAClosedPolylineInPlace) {
    const AcDbObjectId id = AddPolyline({{}, {4, 0, 0}}, {1, 1}, true);
    AcDbObjectId resultId;
    FlattenPolyline(id, 2, resultId, false);

    // Bulge 1 runs anticlockwise, so the way out passes below through (2,-2) and the way back
    // above through (2,2).
    AcGePoint3dArray expected = {{0, 0, 5}, {2, -2, 5}, {4, 0, 5}, {4, 0, 5}, {2, 2, 5}, {0, 0, 5}};
    // The vertex list of a closed 2D polyline repeats its first point at the end.
    if (GetParam() == Kind::TwoD) expected.append(expected.first());
    EXPECT_EQ(VerticesOfCurve(id), expected);
    EXPECT_THAT(ModelSpaceIds(), ElementsAre(resultId));
    EXPECT_TRUE(Open<AcDbCurve>(id)->isClosed());
    EXPECT_FALSE(HasBulges(id));
}

TEST_P(PolylineFlattening, KeepsAMirroredPolylineWhereItIs) {
    for (const bool createNew : {true, false}) {
        const AcDbObjectId id = AddPolyline({{2, 0, 0}, {6, 0, 0}}, {-1, 0}, false);
        // The half circle over x 2 to 6 is reflected to x -6 to -2. A rebuild that lost the
        // reflection would land on the positive side.
        Open(id, AcDb::kForWrite)->transformBy(AcGeMatrix3d::scaling(AcGeScale3d(-1, 1, 1), {}));
        AcDbObjectId resultId;
        FlattenPolyline(id, 2, resultId, createNew);
        EXPECT_THAT(BoxOf(resultId), Spans({-6, 0, 5}, {-2, 2, 5})) << "createNew " << createNew;
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PolylineFlattening, testing::Values(Kind::Light, Kind::TwoD),
                         [](const auto& info) { return info.param == Kind::Light ? "Light" : "TwoD"; });

}  // namespace
