/*
 * Checks the geometry of arcs, lines, rays, polylines and circles, and the regions and solids
 * built from circles. Most tests work on curves that are in no drawing; those on vertex objects
 * and on open modes add theirs to model space first. Expected values are simple enough to work out
 * by hand, and some tests shift everything by a survey offset to show that precision holds far
 * from the origin.
 */
#include "host/database/entities/arc.h"
#include "host/database/entities/line.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/entities/ray.h"
#include "host/database/entities/solid_3d.h"
#include "tests/host/database/entities/entity_test.h"

namespace {

using testing::ElementsAre;

using CurveEntities = EntityTest;

TEST_F(CurveEntities, AnArcMeasuresAcrossTheXAxisAtSurveyCoordinates) {
    const AcGePoint3d centre = AcGePoint3d::kOrigin + kSurveyOffset;
    // The arc runs from -10 to 20 degrees, through angle zero, so its length must come from the
    // sweep of 30 degrees: 10 * pi / 6, about 5.236.
    const AcDbArc arc(centre, 10, RadiansOf(-10), RadiansOf(20));
    AcGePoint3d end;
    double distance = 0;

    ASSERT_EQ(arc.getEndPoint(end), Acad::eOk);
    ASSERT_EQ(arc.getDistAtPoint(end, distance), Acad::eOk);
    EXPECT_NEAR(distance, 10 * RadiansOf(30), 1e-8);
    // This point is on the full circle, at 180 degrees, but outside the sweep.
    EXPECT_EQ(arc.getDistAtPoint(centre + AcGeVector3d(-10, 0, 0), distance), Acad::ePointNotOnEntity);
}

TEST_F(CurveEntities, ARayMeetsAnArcOnlyAheadOfItself) {
    const AcDbArc upperHalf({}, 2, 0, kHalfTurn);
    AcDbRay ray;
    AcGePoint3dArray points;

    // Downwards the ray would cross the full circle at (0, -2), where there is no arc, and the
    // arc's point (0, 2) lies behind it. Finding nothing still counts as success.
    ray.setUnitDir({0, -1, 0});
    EXPECT_EQ(upperHalf.intersectWith(&ray, AcDb::kOnBothOperands, points), Acad::eOk);
    ray.setUnitDir({0, 5, 0});
    EXPECT_EQ(upperHalf.intersectWith(&ray, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_THAT(points, ElementsAre(IsAt(0, 2)));

    AcDbExtents box;
    EXPECT_EQ(ray.getGeomExtents(box), Acad::eInvalidExtents);
}

TEST_F(CurveEntities, TheProjectedCurveIsTheShadowInPlan) {
    // The status is dropped on purpose of the last check: a curve without a shadow shows as a null
    // pointer.
    const auto shadowOf = [](const AcDbCurve& curve) {
        AcDbCurve* shadow = nullptr;
        curve.getProjectedCurve(AcGePlane::kXYPlane, kUp, shadow);
        return std::unique_ptr<AcDbCurve>(shadow);
    };
    EXPECT_THAT(BoxOf(*shadowOf(AcDbLine({0, 0, 5}, {3, 4, 9}))), Spans({0, 0, 0}, {3, 4, 0}));
    EXPECT_THAT(BoxOf(*shadowOf(AcDbArc({1, 1, 7}, 1, kHalfTurn, 0))), Spans({0, 0, 0}, {2, 1, 0}));
    // Seen edge-on, the circle of radius 2 flattens to a stretch of the y axis from -2 to 2.
    EXPECT_THAT(BoxOf(*shadowOf(AcDbCircle({}, AcGeVector3d::kXAxis, 2))), Spans({0, -2, 0}, {0, 2, 0}));
    EXPECT_FALSE(shadowOf(AcDbLine({1, 1, 0}, {1, 1, 9})));
}

TEST_F(CurveEntities, ALightPolylineTellsItsSegments) {
    // The last two vertices coincide, and the final bulge belongs to the segment back to the
    // start, which exists only once the polyline is closed.
    const std::unique_ptr<AcDbPolyline> polyline(NewPolyline({{{0, 0}}, {{4, 0}, -1.0}, {{6, 0}}, {{6, 0}, 1.0}}));
    polyline->setElevation(3);
    EXPECT_EQ(polyline->segType(0), AcDbPolyline::kLine);
    EXPECT_EQ(polyline->segType(2), AcDbPolyline::kCoincident);
    EXPECT_EQ(polyline->segType(3), AcDbPolyline::kEmpty);

    AcGeCircArc3d arc;
    EXPECT_EQ(polyline->getArcSegAt(0, arc), Acad::eInvalidIndex);
    ASSERT_EQ(polyline->getArcSegAt(1, arc), Acad::eOk);
    EXPECT_THAT(arc.startPoint(), IsAt(4, 0, 3));
    // A negative bulge runs clockwise, so the half circle from (4, 0) to (6, 0) passes above its
    // chord, through (5, 1), at the elevation 3.
    EXPECT_TRUE(arc.isOn({5, 1, 3}));

    polyline->setClosed(true);
    EXPECT_EQ(polyline->segType(3), AcDbPolyline::kArc);
    // The coincident segment yields no part, which leaves three parts from four segments.
    EXPECT_THAT(TypesOf(PartsOf(*polyline)), ElementsAre("LINE", "ARC", "ARC"));
}

TEST_F(CurveEntities, A2dPolylineFollowsItsVertices) {
    const AcDbObjectId id = AddToModelSpace(new AcDb2dPolyline(AcDb::k2dSimplePoly, {{0, 0, 0}, {1, 0, 0}}, 2.0));
    const AcDbObjectPointer<AcDb2dPolyline> polyline(id, AcDb::kForWrite);
    {
        const std::unique_ptr<AcDbObjectIterator> vertices(polyline->vertexIterator());
        AcDbObjectPointer<AcDb2dVertex>(vertices->objectId(), AcDb::kForWrite)->erase();
        // The vertex's own z of 99 must not count: the box stays at the polyline's elevation of 2.
        polyline->appendVertex(AcDbObjectPointer<AcDb2dVertex>::create(AcGePoint3d(5, 6, 99)).get());
    }
    EXPECT_THAT(BoxOf(*polyline), Spans({1, 0, 2}, {5, 6, 2}));
}

TEST_F(CurveEntities, RefuseChangesWhileOpenForReadAndUnevenScalingOfArcs) {
    const AcDbObjectPointer<AcDbPolyline> polyline(AddToModelSpace(NewPolyline({{{0, 0}, 1.0}, {{2, 0}}})));
    EXPECT_EQ(polyline->setPointAt(0, {1, 1}), Acad::eNotOpenForWrite);
    EXPECT_EQ(polyline->removeVertexAt(0), Acad::eNotOpenForWrite);

    polyline->upgradeOpen();
    EXPECT_EQ(polyline->setPointAt(2, {1, 1}), Acad::eInvalidIndex);
    // Stretching in x alone would turn the bulged segment into part of an ellipse, which a bulge
    // cannot express. The box below shows that the refusal changed nothing.
    EXPECT_EQ(polyline->transformBy(AcGeMatrix3d::scaling({2, 1, 1})), Acad::eCannotScaleNonUniformly);
    EXPECT_THAT(BoxOf(*polyline), Spans({0, -1, 0}, {2, 0, 0}));
}

TEST_F(CurveEntities, CirclesMakeAHollowBodyWithAFloor) {
    const AcGePoint3d centre = AcGePoint3d(0, 0, 100) + kSurveyOffset;
    // Turns a circle into a region and extrudes it; a negative height goes downwards. The region
    // is released here, and the solid outlives it.
    const auto cylinder = [&](double radius, double height) {
        AcDbCircle circle(centre, kUp, radius);
        AcDbEntityArray regions;
        EXPECT_EQ(AcDbRegion::createFromCurves({&circle}, regions), Acad::eOk);
        const std::unique_ptr<AcDbRegion> region(AcDbRegion::cast(regions.first()));
        double area = 0;
        region->getArea(area);
        EXPECT_NEAR(area, kHalfTurn * radius * radius, 1e-8);
        AcDb3dSolid solid;
        EXPECT_EQ(solid.extrude(region.get(), height), Acad::eOk);
        return solid;
    };
    AcDb3dSolid body = cylinder(1.0, 3.0);
    AcDb3dSolid shaft = cylinder(0.8, 3.0);
    AcDb3dSolid floor = cylinder(1.0, -0.1);

    EXPECT_EQ(body.booleanOper(AcDb::kBoolSubtract, &shaft), Acad::eOk);
    EXPECT_EQ(body.booleanOper(AcDb::kBoolUnite, &floor), Acad::eOk);
    // A boolean operation uses up its second operand, so neither solid can be used again.
    EXPECT_TRUE(shaft.isNull() && floor.isNull());
    body.transformBy(AcGeMatrix3d::translation(-centre.asVector()));
    // The three points probe the wall between radius 0.8 and 1, the floor below z = 0, and the
    // hollow inside.
    EXPECT_TRUE(body.contains({0.9, 0, 1}));
    EXPECT_TRUE(body.contains({0, 0, -0.05}));
    EXPECT_FALSE(body.contains({0, 0.7, 1}));
    EXPECT_THAT(BoxOf(body), Spans({-1, -1, -0.1}, {1, 1, 3}));
}

TEST_F(CurveEntities, AnOpenCurveMakesNoRegion) {
    AcDbArc arc({}, 1, 0, kHalfTurn);
    AcDbEntityArray regions;
    EXPECT_EQ(AcDbRegion::createFromCurves({&arc}, regions), Acad::eInvalidInput);
    EXPECT_TRUE(regions.isEmpty());
}

}  // namespace
