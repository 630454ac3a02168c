/*
 * Checks the vectors that the temporary drawing functions leave on the screen for polylines, arcs,
 * circles, crosses and whole curves. The tests add entities to the drawing, draw them and compare
 * the recorded vectors, mostly in exact order. These vectors are state shared by all drawing
 * calls, so TakeVectors empties the list between two checks. Its last test covers highlighting,
 * which is a state of the entity and adds no vectors.
 */
#include "foundation/interaction/temporary_graphics.h"

#include <set>

#include "foundation/cad/sub_entities.h"
#include "host/database/entities/arc.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/line.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/entities/polyline_3d.h"
#include "host/editor/graphics.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using TemporaryGraphics = EntityTest;

constexpr int kRed = 1;

std::vector<TemporaryVector> TakeVectors() {
    // The copy has to come before the redraw, which wipes the vectors.
    const std::vector<TemporaryVector> vectors = TemporaryVectors();
    acedRedraw(nullptr, kRedrawUnhighlight);
    return vectors;
}

TemporaryVector Red(const AcGePoint3d& from, const AcGePoint3d& to, int highlight = 0) {
    return {from, to, kRed, highlight};
}

TEST_F(TemporaryGraphics, PolylinesCloseOnlyWhenAsked) {
    const AcGePoint3d a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    DrawPolylineTemporary({a, b, c}, true, kRed, 0);
    EXPECT_THAT(TakeVectors(), ElementsAre(Red(a, b), Red(b, c), Red(c, a)));
    EXPECT_TRUE(DrawLightPolyline(Open<AcDbPolyline>(AddRectangle(a, c)), kRed, 0));
    // The rectangle is closed, yet its side from d back to a is missing: DrawLightPolyline stops
    // at the last vertex.
    EXPECT_THAT(TakeVectors(), ElementsAre(Red(a, b), Red(b, c), Red(c, d)));
    EXPECT_TRUE(DrawLine(Open<AcDbLine>(AddLine(a, c)), kRed, 1));
    EXPECT_THAT(TakeVectors(), ElementsAre(Red(a, c, 1)));
}

// A 2D polyline is drawn at its elevation, a 3D one through its vertices; neither draws its closing side.
TEST_F(TemporaryGraphics, PolylinesOfVertexEntitiesAreDrawnFromFirstToLast) {
    const AcGePoint3d a(0, 0, 9), b(4, 0, 1), c(4, 3, 2);
    const AcDbObjectId flatId = AddToModelSpace(new AcDb2dPolyline(AcDb::k2dSimplePoly, {a, b, c}, 5, true));
    EXPECT_TRUE(DrawPolyline2d(Open<AcDb2dPolyline>(flatId), kRed, 1));
    // The elevation 5 replaces the heights 9, 1 and 2 of the vertices.
    EXPECT_THAT(TakeVectors(), ElementsAre(Red({0, 0, 5}, {4, 0, 5}, 1), Red({4, 0, 5}, {4, 3, 5}, 1)));

    const AcDbObjectId spatialId = AddToModelSpace(new AcDb3dPolyline(AcDb::k3dSimplePoly, {a, b, c}, true));
    EXPECT_TRUE(DrawPolyline3d(Open<AcDb3dPolyline>(spatialId), kRed, 0));
    EXPECT_THAT(TakeVectors(), ElementsAre(Red(a, b), Red(b, c)));

    // An erased vertex is passed over; two are needed for a side.
    const AcDbObjectIdArray vertexIds = VertexIdsOf(*Open<AcDb3dPolyline>(spatialId));
    Open(vertexIds[1], AcDb::kForWrite)->erase();
    EXPECT_TRUE(DrawPolyline3d(Open<AcDb3dPolyline>(spatialId), kRed, 0));
    EXPECT_THAT(TakeVectors(), ElementsAre(Red(a, c)));
    Open(vertexIds[2], AcDb::kForWrite)->erase();
    // Only a is left now, and one vertex makes no side.
    EXPECT_FALSE(DrawPolyline3d(Open<AcDb3dPolyline>(spatialId), kRed, 0));
    EXPECT_FALSE(DrawPolyline2d({}, kRed, 0) || DrawPolyline3d({}, kRed, 0));
    EXPECT_THAT(TakeVectors(), IsEmpty());
}

TEST_F(TemporaryGraphics, NothingIsDrawnWhenSuppressedOrTooShort) {
    DrawPolylineTemporary({{1, 1, 0}}, true, kRed, 0);
    // A non-null last argument suppresses the drawing; the fixture itself merely serves as such a
    // pointer.
    DrawLineTemporary({}, {1, 0, 0}, kRed, 0, this);
    DrawArcTemporary({}, 1, 0, 1, kRed, 0, this);
    DrawCrossTemporary({}, 1, kRed, this);
    DrawCurveTemporary(AddLine({}, {1, 0, 0}), kRed, 0, this);
    EXPECT_FALSE(DrawLightPolyline({}, kRed, 0));
    // An arc of 0.05 radians gives no vector, but that still counts as success.
    EXPECT_TRUE(DrawArc(Open<AcDbArc>(AddToModelSpace(new AcDbArc({}, 1, 0, 0.05))), kRed, 0));
    EXPECT_THAT(TakeVectors(), IsEmpty());
}

TEST_F(TemporaryGraphics, AnArcIsDrawnInStepsUpToItsEnd) {
    DrawArcTemporary({0, 0, 9}, 1, 0, 0.1, kRed, 0);
    const AcGePoint3d step(std::cos(0.035), std::sin(0.035), 0);
    // The first vector spans 0.035 radians and the second the remaining 0.065, so the drawing ends
    // exactly at 0.1. The vectors lie at height 0 although the centre is at 9.
    EXPECT_THAT(TakeVectors(), ElementsAre(Red({1, 0, 0}, step), Red(step, {std::cos(0.1), std::sin(0.1), 0})));

    // From 1 to 100 radians there would be over 2800 steps of 0.035. The limit of 181 is about one
    // full turn, since 2 pi / 0.035 is 179.5.
    DrawArcTemporary({}, 1, 1, 100, kRed, 0);
    EXPECT_LE(TakeVectors().size(), 181u);
}

TEST_F(TemporaryGraphics, AnArcThatEndsOnTheXAxisIsNotDrawnBeyond) {
    for (int degrees = 10; degrees < 360; degrees += 10) {
        const auto arc = Open<AcDbArc>(AddToModelSpace(new AcDbArc({}, 1, RadiansOf(degrees), 0)));
        DrawArc(arc, kRed, 0);
        const double drawn = 0.035 * TakeVectors().size();
        // An end angle of 0 lies below the start and has to count as a full turn. The drawn length
        // may fall short of the arc by up to two steps but not exceed it: from 350 degrees the arc
        // is 0.1745 long, which allows 3 or 4 vectors.
        EXPECT_NEAR(drawn, RadiansOf(360 - degrees) - 0.035, 0.035) << degrees;
    }
}

TEST_F(TemporaryGraphics, ACircleIsDrawnAllTheWayRound) {
    DrawCircle(Open<AcDbCircle>(AddCircle({5, 5, 3}, 2)), kRed);
    const std::vector<TemporaryVector> vectors = TakeVectors();
    EXPECT_THAT(vectors, SizeIs(88));
    // The number of vectors alone would not show a gap or a part drawn twice, so each of the 36
    // sectors of 10 degrees must hold the end of some vector.
    std::set<int> sectors;
    for (const TemporaryVector& vector : vectors) {
        // Measured from height 0, the distance is 2 only if the vectors ignore the centre's height
        // of 3.
        EXPECT_NEAR(vector.to.distanceTo({5, 5, 0}), 2, 1e-12);
        sectors.insert(static_cast<int>(DegreesOf((InPlan(vector.to) - AcGePoint2d(5, 5)).angle()) / 10));
    }
    EXPECT_THAT(sectors, SizeIs(36));
}

TEST_F(TemporaryGraphics, CrossesMarkPointsAndReferences) {
    const AcGePoint3d p(1, 1, 4);
    DrawCrossTemporary(p, 1, kRed);
    // The four arms run outward from the point to the corners at distance 1 in x and y, and keep
    // its height.
    EXPECT_THAT(TakeVectors(),
                ElementsAre(Red(p, {2, 2, 4}, 1), Red(p, {0, 2, 4}, 1), Red(p, {0, 0, 4}, 1), Red(p, {2, 0, 4}, 1)));

    const AcDbObjectId mark = AddReference(DefineBlock(L"Mark", {new AcDbLine({-1, -2, 0}, {1, 2, 0})}), {10, 0, 0});
    EXPECT_TRUE(DrawBlockReferenceCross(Open<AcDbBlockReference>(mark), kRed, 0));
    // The block reaches 1 to each side in x and 2 in y. The cross reaches five times as far around
    // the insertion point: 10 plus or minus 5, and 0 plus or minus 10.
    EXPECT_THAT(TakeVectors(), ElementsAre(Red({15, 10, 0}, {5, -10, 0}), Red({15, -10, 0}, {5, 10, 0})));

    DrawBlockReferenceCross(Open<AcDbBlockReference>(AddReference(DefineBlock(L"Empty", {}), {})), kRed, 0);
    // An empty block has no extents to scale, so the arms get the fixed reach 7.05.
    EXPECT_EQ(TakeVectors().at(0), Red({7.05, 7.05, 0}, {-7.05, -7.05, 0}));

    const AcDbObjectId withoutBlock = AddToModelSpace(new AcDbBlockReference({0, 0, 1}, {}));
    DrawBlockReferenceCross(Open<AcDbBlockReference>(withoutBlock), kRed, 0);
    EXPECT_EQ(TakeVectors().at(0), Red({7.05, 7.05, 5}, {-7.05, -7.05, 5}));
}

TEST_F(TemporaryGraphics, ACurveIsDrawnWithItsArcsAndLeavesNothingBehind) {
    const AcDbObjectId id = AddRectangle({}, {20, 20, 0});
    // A bulge of 1 turns the side from (0,0) to (20,0) into a half circle of radius 10 that hangs
    // below it, down to y = -10.
    Open<AcDbPolyline>(id, AcDb::kForWrite)->setBulgeAt(0, 1);
    DrawCurveTemporary(id, kRed, 0);

    AcDbExtents box;
    for (const TemporaryVector& vector : TemporaryVectors()) box.addPoint(vector.to);
    // The arc is drawn as chords, whose ends need not hit the lowest point exactly, hence the wide
    // tolerance.
    EXPECT_NEAR(box.minPoint().y, -10, 0.5);
    // Here the closing side is drawn, unlike with DrawLightPolyline.
    EXPECT_EQ(TemporaryVectors().back(), Red({0, 20, 0}, {}));
    // Anything created in model space to draw the arc would show up beside the rectangle.
    EXPECT_THAT(ModelSpaceIds(), ElementsAre(id));
}

TEST_F(TemporaryGraphics, HighlightingSkipsInvalidIds) {
    const AcDbObjectId id = AddCircle({}, 1);
    HighlightEntities({AcDbObjectId(), id}, true);
    EXPECT_TRUE(Open(id)->isHighlighted());
    HighlightEntities({id}, false);
    EXPECT_FALSE(Open(id)->isHighlighted());
}

}  // namespace
