/*
 * Checks the functions that create entities in the current space, from lines and polylines to
 * dimensions, hatches and tables. Each test creates entities from known arguments, opens them by
 * id and compares geometry or properties with values worked out by hand. The last test puts the
 * kinds together in one drawing and sends it through saving, an audit and reopening.
 */
#include "foundation/cad/entity_factories.h"

#include "foundation/cad/block_definitions.h"
#include "foundation/cad/current_space.h"
#include "foundation/cad/curve_vertices.h"
#include "foundation/cad/groups.h"
#include "foundation/cad/hatches.h"
#include "foundation/cad/sub_entities.h"
#include "foundation/cad/symbol_table_ptr.h"
#include "foundation/cad/tables.h"
#include "host/database/entities/attribute.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/dimension.h"
#include "host/database/entities/line.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/entities/polyline_3d.h"
#include "host/database/entities/quadrilateral.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"
#include "tests/support/programs.h"

namespace {

using testing::ElementsAre;

class EntityFactories : public EntityTest {
protected:
    static double MeasurementOf(AcDbObjectId dimensionId) {
        double value = 0.0;
        Open<AcDbDimension>(dimensionId)->measurement(value);
        return value;
    }

    // Passed to the factories as their output and overwritten by each call, so an id needed later
    // has to be kept in a variable of its own.
    AcDbObjectId id;
};

TEST_F(EntityFactories, CloseTheEntityUnlessAPointerTakesIt) {
    // Without a pointer argument the line is closed on return, so it can be opened for write
    // straight away. With one, the pointer receives the line still open for write.
    const AcDbObjectId closedId = CreateLine(id, {}, {10, 0, 0});
    EXPECT_EQ(closedId, id);
    EXPECT_THAT(Open<AcDbLine>(id, AcDb::kForWrite)->endPoint(), IsAt(10, 0));

    CEntityPtr<AcDbLine> line;
    CreateLine(id, {}, {5, 0, 0}, &line);
    ASSERT_TRUE(line.IsOpenForWrite());
    EXPECT_EQ(line.GetStatus(), Acad::eOk);
    EXPECT_EQ(line->objectId(), id);
    EXPECT_EQ(line->setEndPoint({6, 0, 0}), Acad::eOk);
}

TEST_F(EntityFactories, AppendToTheCurrentSpace) {
    SetCurrentSpacePaper();
    // The space is looked up at each call, so the same function lands in paper space here and in
    // model space after the switch.
    EXPECT_EQ(Open(CreatePoint(id, {}))->ownerId(), Database()->paperSpaceId());
    SetCurrentSpaceModel();
    EXPECT_EQ(Open(CreatePoint(id, {}))->ownerId(), Database()->modelSpaceId());
}

TEST_F(EntityFactories, GiveTheNullIdWhenTheSpaceCannotBeOpened) {
    // Starts from a valid id, so that the null id below can come only from the failed call.
    id = AddLine({}, {1, 0, 0});
    // Holding model space open keeps the factory from opening it for write to append the line.
    const AcDbObjectPointer<AcDbBlockTableRecord> busySpace(Database()->modelSpaceId());
    CEntityPtr<AcDbLine> line;
    EXPECT_TRUE(CreateLine(id, {}, {1, 1, 0}, &line).isNull());
    EXPECT_TRUE(id.isNull());
    EXPECT_FALSE(line);
}

TEST_F(EntityFactories, MakePolylinesWhoseVerticesReadBack) {
    // The heights differ from point to point: the 2D and light polylines must lay them all at
    // elevation 7, the 3D polyline must keep them.
    const AcGePoint3dArray given = {{0, 0, 1}, {4, 0, 2}, {4, 3, 3}};
    const auto atElevation = ElementsAre(IsAt(0, 0, 7), IsAt(4, 0, 7), IsAt(4, 3, 7));
    // The stale point shows that the readers replace the array instead of appending to it.
    AcGePoint3dArray points = {{9, 9, 9}};

    // The closed polyline still reports three vertices: closing is a flag, not a repeated first
    // point.
    EXPECT_EQ(GetPolyline2dVertices(Open<AcDb2dPolyline>(Create2dPolyline(id, given, 7, true)), points), 3);
    EXPECT_THAT(points, atElevation);
    EXPECT_TRUE(Open<AcDbCurve>(id)->isClosed());

    EXPECT_EQ(GetPolyline3dVertices(Open<AcDb3dPolyline>(Create3dPolyline(id, given, false)), points), 3);
    EXPECT_EQ(points, given);
    EXPECT_FALSE(Open<AcDbCurve>(id)->isClosed());

    EXPECT_EQ(GetLightPolylineVertices(Open<AcDbPolyline>(CreateLightPolyline(id, given, 7, false)), points), 3);
    EXPECT_THAT(points, atElevation);
    EXPECT_EQ(GetLightPolylineVertices({}, points), 0);

    CreateRectangle(id, {0, 0, 5}, {4, 2, 5});
    // Two opposite corners are given and the other two derived, in counterclockwise order from the
    // first.
    EXPECT_THAT(VerticesOfCurve(id), ElementsAre(IsAt(0, 0), IsAt(4, 0), IsAt(4, 2), IsAt(0, 2)));
    EXPECT_TRUE(Open<AcDbCurve>(id)->isClosed());
}

TEST_F(EntityFactories, PutEachArgumentInItsPlace) {
    // With its normal along X the circle stands upright: no extent in X, and 2 to either side of
    // the centre in Y and Z.
    EXPECT_THAT(BoxOf(CreateCircle(id, {1, 2, 3}, 2, AcGeVector3d::kXAxis)), Spans({1, 0, 1}, {1, 4, 5}));
    // Half a turn from the major axis (4, 0) covers the upper half, with a height of 4 * 0.5 = 2.
    // Swapped angles would give the lower half.
    EXPECT_THAT(BoxOf(CreateEllipse(id, {}, AcGeVector3d::kZAxis, {4, 0, 0}, 0.5, 0, kHalfTurn)),
                Spans({-4, 0, 0}, {4, 2, 0}));
    // Turned by a quarter, the dimension measures along Y: 4 for the points (0, 0) and (3, 4),
    // where the direct distance would be 5.
    EXPECT_NEAR(MeasurementOf(CreateRotatedDimension(id, {}, {3, 4, 0}, {6, 0, 0}, kQuarterTurn, L"", {})), 4, 1e-9);
    EXPECT_NEAR(MeasurementOf(Create3PointAngularDimension(id, {}, {2, 0, 0}, {2, 2, 0}, {3, 1, 0}, L"", {})),
                RadiansOf(45), 1e-9);
    // The same two lines as above meet at 45 degrees, but the arc point (0, 3) lies in the
    // neighbouring sector, between 45 and 180 degrees, which gives 135.
    EXPECT_NEAR(MeasurementOf(Create2LineAngularDimension(id, {}, {2, 0, 0}, {}, {2, 2, 0}, {0, 3, 0}, L"", {})),
                RadiansOf(135), 1e-9);

    const auto face = Open<AcDbFace>(CreateFace(id, {}, {1, 0, 0}, {0, 1, 0}, true, false, true));
    std::array<bool, 4> visible{};
    for (unsigned edge = 0; edge < visible.size(); ++edge) face->isEdgeVisibleAt(edge, visible[edge]);
    // A face of three corners takes three flags, and its fourth edge counts as visible.
    EXPECT_THAT(visible, ElementsAre(true, false, true, true));
}

TEST_F(EntityFactories, ATextIsAlignedAndShapedByItsStyle) {
    auto style = AcDbObjectPointer<AcDbTextStyleTableRecord>::create();
    style->setName(L"Narrow");
    style->setXScale(0.5);
    style->setObliquingAngle(0.2);
    AcDbObjectId styleId;
    CTextStyleTablePtr(AcDb::kForWrite)->add(styleId, style.get());
    CreateText(id, {}, L"x", 1, 0, AcDb::kTextBase, AcDb::kTextLeft, styleId);
    // The text must get its style even while the style record is still held open for write by the
    // caller.
    EXPECT_EQ(Open<AcDbText>(id)->textStyle(), styleId) << "while the style is open for write";
    style.close();

    const auto text =
        Open<AcDbText>(CreateText(id, {10, 20, 0}, L"abcd", 2, 90, AcDb::kTextTop, AcDb::kTextRight, styleId));
    // The factory takes degrees, the entity keeps radians: 90 becomes a quarter turn.
    EXPECT_DOUBLE_EQ(text->rotation(), kQuarterTurn);
    EXPECT_THAT(text->alignmentPoint(), IsAt(10, 20));
    EXPECT_EQ(text->verticalMode(), AcDb::kTextTop);
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextRight);
    // Width factor and slant are copied from the style to the text, since the caller passes
    // neither.
    EXPECT_EQ(text->widthFactor(), 0.5);
    EXPECT_EQ(text->oblique(), 0.2);

    // A layer's id is no text style, so the text falls back to Standard.
    CreateText(id, {}, L"x", 1, 0, AcDb::kTextBase, AcDb::kTextLeft, Database()->clayer());
    EXPECT_EQ(SymbolNameOf(Open<AcDbText>(id)->textStyle()), L"Standard");
}

// Radians are degrees times 0.017453292519943295, which for these differs from dividing by 180 in the last bit.
TEST_F(EntityFactories, ATextTurnsByItsDegreesTimesTheFactor) {
    for (const auto& [degrees, radians] :
         {std::pair(3.0, 0.05235987755982989), {19.0, 0.33161255787892263}, {41.0, 0.7155849933176751}}) {
        // Compared exactly, because a tolerance would hide the last bit that this test is about.
        EXPECT_EQ(
            Open<AcDbText>(CreateText(id, {}, L"x", 1, degrees, AcDb::kTextBase, AcDb::kTextLeft, {}))->rotation(),
            radians)
            << degrees;
    }
}

TEST_F(EntityFactories, AReferenceGetsItsAttributesInTheOrderOfTheirDefinitions) {
    const AcDbObjectId blockId =
        DefineBlock(L"Node", {new AcDbAttributeDefinition({1, 0, 0}, L"default", L"A"), new AcDbLine({}, {1, 1, 0}),
                              new AcDbAttributeDefinition({}, L"default", L"B"),
                              new AcDbAttributeDefinition({}, L"default", L"C")});
    const CStringArray given = {L"one", L"two"};
    InsertBlockReference(id, blockId, {10, 10, 0}, &given, 3.0);

    const AcDbObjectIdArray attributeIds = AttributeIdsOf(*Open<AcDbBlockReference>(id));
    CStringArray texts;
    for (const AcDbObjectId attributeId : attributeIds) texts.Add(Open<AcDbAttribute>(attributeId)->textString());
    // Two texts are given for three definitions: the third attribute is left empty and does not
    // take the definition's default.
    ASSERT_THAT(texts, ElementsAre(L"one", L"two", L""));
    // The definition's (1, 0) is scaled by 3 and added to the insertion point (10, 10), giving
    // (13, 10).
    EXPECT_THAT(Open<AcDbAttribute>(attributeIds[0])->position(), IsAt(13, 10));
}

TEST_F(EntityFactories, ADrawingWithOneOfEachPassesTheAudit) {
    const AcGeVector3d up = AcGeVector3d::kZAxis;
    CreatePoint(id, {2, 2, 0});
    CreateLine(id, {10, 0, 0}, {16, 6, 0});
    CreateRay(id, {20, 0, 0}, {0, 1, 0});
    CreateCircle(id, {33, 3, 0}, 3, up);
    CreateEllipse(id, {43, 3, 0}, up, {4, 0, 0}, 0.5, 0, kFullTurn);
    CreateArcThroughPoints(id, {50, 0, 0}, {53, 5, 0}, {56, 0, 0});
    Create2dPolyline(id, {{0, 10, 0}, {6, 10, 0}, {3, 16, 0}}, 0, true);
    Create3dPolyline(id, {{10, 10, 0}, {13, 16, 1}, {16, 10, 2}}, false);
    CreateLightPolyline(id, {{22, 16, 0}, {25, 10, 0}, {28, 16, 0}}, 0, false);
    CreateFace(id, {30, 10, 0}, {36, 10, 0}, {36, 16, 0}, {30, 16, 0}, true, true, false, true);
    CreateFace(id, {40, 10, 0}, {46, 10, 0}, {43, 16, 0}, true, true, true);
    CreateSolid(id, {50, 10, 0}, {53, 10, 0}, {50, 16, 0}, {53, 16, 0});
    CreateSolid(id, {54, 10, 0}, {58, 10, 0}, {56, 16, 0});
    CreateText(id, {4, 23, 0}, L"Text", 2, 30, AcDb::kTextVertMid, AcDb::kTextCenter, {});
    CreateRotatedDimension(id, {10, 20, 0}, {18, 20, 0}, {10, 24, 0}, 0, L"", {});
    Create3PointAngularDimension(id, {22, 20, 0}, {26, 20, 0}, {24, 24, 0}, {27, 22, 0}, L"", {});
    Create2LineAngularDimension(id, {32, 20, 0}, {36, 20, 0}, {32, 20, 0}, {32, 24, 0}, {36, 24, 0}, L"", {});
    const AcDbObjectId blockId =
        DefineBlock(L"Node", {new AcDbLine({}, {4, 4, 0}), new AcDbAttributeDefinition({2, 0, 0}, L"", L"NAME")});
    AddReference(blockId, {42, 20, 0}, {L"N1"});
    // The circle serves as an island in the hatch of the frame and, with the frame, as a member of
    // the group, so both ids are kept.
    const AcDbObjectIdArray islands = {AddCircle({4, 34, 0}, 2)};
    const AcDbObjectId frameId = CreateRectangle(id, {0, 30, 0}, {8, 38, 0});
    CreateHatch(id, frameId, 4, 0, L"ANSI31", 1, &islands);
    // A bulge of 1 makes a half circle of the segment that starts at its vertex, here from (15,
    // 30) to (15, 38).
    const AcGeDoubleArray bulges = {0, 1, 0};
    CreateHatchFromPoints(id, {{10, 30, 0}, {15, 30, 0}, {15, 38, 0}}, 1, 0, L"SOLID", 3, &bulges, nullptr, nullptr);
    const CStringArray header = {L"Name", L"Level"};
    CreateTable(id, {30, 38, 0}, L"Nodes", &header, {{L"N1", L"101.25"}, {L"N2", L"99.80"}}, {});
    CreateGroup(id, L"Frame", L"", {frameId, islands[0]}, true);

    const size_t entityCount = ModelSpaceIds().size();
    // The group is no entity in model space, and the attribute belongs to its reference, so
    // neither is counted. A factory that failed to append would show up here.
    EXPECT_EQ(entityCount, 23u);
    const CString path = SaveDrawing();
    EXPECT_TRUE(PassesDxfAudit(path));
    // The saved file is read back as well: an entity that passes the audit but is lost in reading
    // would lower the count.
    OpenDrawing(path);
    EXPECT_EQ(ModelSpaceIds().size(), entityCount);
}

}  // namespace
