/*
 * Checks what annotations derive from their geometry: the box of a text, the value that a
 * dimension shows and the boundary of a hatch. Dimensions are judged by the parts they are drawn
 * with, or by the block that holds those parts once the dimension is in the drawing.
 */
#include "host/database/entities/dimension.h"
#include "host/database/entities/hatch.h"
#include "host/database/entities/line.h"
#include "host/database/entities/text.h"
#include "tests/host/database/entities/entity_test.h"

namespace {

using Annotations = EntityTest;

TEST_F(Annotations, ATextsBoxFollowsItsAlignment) {
    struct Case {
        AcDb::TextHorzMode horizontal;
        AcDb::TextVertMode vertical;
        AcGePoint3d minimum, maximum;
    };
    // The four characters are 4 x 2 x 0.5 = 4 wide, from their number, the height and the width
    // factor. Left text starts at its position, the origin; centred and right text hang on the
    // alignment point (10, 0); fitted text fills the 10 between both points and keeps its height.
    for (const Case& text : {Case{AcDb::kTextLeft, AcDb::kTextBase, {0, 0, 0}, {4, 2, 0}},
                             Case{AcDb::kTextCenter, AcDb::kTextVertMid, {8, -1, 0}, {12, 1, 0}},
                             Case{AcDb::kTextRight, AcDb::kTextTop, {6, -2, 0}, {10, 0, 0}},
                             Case{AcDb::kTextFit, AcDb::kTextBase, {0, 0, 0}, {10, 2, 0}}}) {
        AcDbText entity({}, L"abcd", {}, 2.0);
        entity.setWidthFactor(0.5);
        entity.setAlignmentPoint({10, 0, 0});
        entity.setHorizontalMode(text.horizontal);
        entity.setVerticalMode(text.vertical);
        EXPECT_THAT(BoxOf(entity), Spans(text.minimum, text.maximum));
    }
}

TEST_F(Annotations, DimensionsMeasureOnTheSideOfTheirLine) {
    // Relies on the text being the last of the dimension's parts.
    const auto shownBy = [](const AcDbDimension& dimension) {
        return AcDbText::cast(PartsOf(dimension).back().get())->textString();
    };
    EXPECT_EQ(shownBy(AcDbRotatedDimension(kQuarterTurn, {0, 0, 0}, {3, -4, 0}, {9, 9, 0})), L"4.00");
    EXPECT_EQ(shownBy(AcDbRotatedDimension(0, {0, 0, 0}, {3, -4, 0}, {9, 9, 0}, L"DN <>")), L"DN 3.00");
    // The last point picks the side: (2, 2) lies between the rays through (0, 1) and (1, 0), while
    // (-2, 2) lies outside and selects the rest of the circle.
    EXPECT_EQ(shownBy(AcDb3PointAngularDimension({}, {0, 1, 0}, {1, 0, 0}, {2, 2, 0})), L"90°");
    EXPECT_EQ(shownBy(AcDb3PointAngularDimension({}, {0, 1, 0}, {1, 0, 0}, {-2, 2, 0})), L"270°");
    // Extended, the two lines meet at the origin. (-3, -1) lies in the 45° sector opposite the
    // lines, (0, 3) in the neighbouring one of 135°.
    EXPECT_EQ(shownBy(AcDb2LineAngularDimension({1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {-3, -1, 0})), L"45°");
    EXPECT_EQ(shownBy(AcDb2LineAngularDimension({1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {0, 3, 0})), L"135°");
}

TEST_F(Annotations, ADimensionsBlockMovesAndGoesWithIt) {
    const AcDbObjectPointer<AcDbEntity> dimension(
        AddToModelSpace(new AcDbRotatedDimension(0, {0, 0, 0}, {3, 0, 0}, {0, 1, 0})), AcDb::kForWrite);
    const AcDbObjectId blockId = Database()->symbolId<AcDbBlockTable>(L"*D1");

    dimension->transformBy(AcGeMatrix3d::translation({10, 0, 0}));
    // The block looked up before the move is still in use. Its first entity, the dimension line,
    // has moved by 10 from x = 0 to 3 at the height y = 1.
    const AcDbObjectId lineId = AcDbObjectPointer<AcDbBlockTableRecord>(blockId)->entityIds().at(0);
    EXPECT_THAT(BoxOf(lineId), Spans({10, 1, 0}, {13, 1, 0}));

    dimension->erase();
    EXPECT_TRUE(blockId.isErased());
}

TEST_F(Annotations, AHatchClosesOneOpenCurveButNotLoosePieces) {
    const AcDbObjectId corner = AddToModelSpace(NewPolyline({{{0, 0}}, {{2, 0}}, {{2, 3}}}));
    const AcDbObjectId stray = AddToModelSpace(new AcDbLine({7, 7, 0}, {8, 8, 0}));
    AcDbHatch hatch;

    EXPECT_EQ(hatch.appendLoop(AcDbHatch::kExternal, {corner, stray}), Acad::eInvalidInput);
    EXPECT_EQ(hatch.appendLoop(AcDbHatch::kExternal, {corner}), Acad::eOk);
    // The refused loop must not count. In the accepted one, the closing edge from (2, 3) back to
    // the origin adds the root of 13 to 2 + 3.
    ASSERT_EQ(hatch.numLoops(), 1);
    EXPECT_NEAR(LengthOf(hatch.loops()[0].edges), 5 + std::sqrt(13.0), 1e-12);
}

}  // namespace
