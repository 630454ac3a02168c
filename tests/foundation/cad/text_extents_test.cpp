/*
 * Measures texts and attributes and outlines them by their corners. The expected numbers rest on
 * characters as wide as the text is high, times the style's width factor. Failures give -1 for
 * lengths, false for frames and 0 for outlines.
 */
#include "foundation/cad/text_extents.h"

#include "foundation/cad/sub_entities.h"
#include "foundation/cad/symbol_table_ptr.h"
#include "host/database/entities/attribute.h"
#include "host/database/entities/block_reference.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;
using TextExtents = EntityTest;

TEST_F(TextExtents, FollowTheHeightAndTheStyle) {
    auto style = AcDbObjectPointer<AcDbTextStyleTableRecord>::create();
    style->setName(L"Narrow");
    style->setXScale(0.5);
    AcDbObjectId styleId;
    CTextStyleTablePtr(AcDb::kForWrite)->add(styleId, style.get());
    // Ends the write access to the new style, so that measuring can open it.
    style.close();

    // Three characters of height 2 at half width give 3. A null style below means full width, 6.
    EXPECT_EQ(GetTextExtents(L"abc", 2, 0, styleId), 3);
    EXPECT_EQ(GetTextExtents(L"abc", 2, 0, {}), 6);
    // The length runs along the text, so the rotation of 90 does not change it.
    EXPECT_EQ(GetTextEntityExtents(Open<AcDbText>(AddText(L"abcd", {}, 90))), 4);
}

TEST_F(TextExtents, AreMinusOneForWhatCannotBeMeasured) {
    // Each of these calls spoils one input: the text, the height, the style name, then a style
    // that does not exist.
    EXPECT_EQ(GetTextExtentsByStyleName(nullptr, 1, 0, L"Standard"), -1);
    EXPECT_EQ(GetTextExtentsByStyleName(L"a", 0, 0, L"Standard"), -1);
    EXPECT_EQ(GetTextExtentsByStyleName(L"a", 1, 0, nullptr), -1);
    EXPECT_EQ(GetTextExtentsByStyleName(L"a", 1, 0, L"Unknown"), -1);
    EXPECT_EQ(GetAttributeExtents({}), -1);
}

TEST_F(TextExtents, TheFrameTurnsWithTheText) {
    AcGePoint3dArray points = {{7, 7, 7}};
    EXPECT_FALSE(GetTextFrame({}, points));
    // Turned by 90 degrees, the length 4 runs up from (10,0) to (10,4) and the height 1 points to
    // x 9. The fifth point closes the frame, and the point already present stays in front.
    EXPECT_TRUE(GetTextFrame(Open<AcDbText>(AddText(L"abcd", {10, 0, 3}, 90)), points));
    EXPECT_THAT(points, ElementsAre(IsAt(7, 7, 7), IsAt(10, 0, 3), IsAt(10, 4, 3), IsAt(9, 4, 3), IsAt(9, 0, 3),
                                    IsAt(10, 0, 3)));
}

// The corners of the box around the text's middle, anticlockwise from the lower left and back to it, turned with the
// text. They are appended.
TEST_F(TextExtents, BoxOutlinesGoRoundTheTextAndTurnWithIt) {
    AcGePoint3dArray points = {{7, 7, 7}};
    EXPECT_EQ(GetTextBoxOutline({}, points), 0);
    EXPECT_EQ(GetAttributeBoxOutline({}, points), 0);
    EXPECT_EQ(GetTextBoxOutline(Open<AcDbText>(AddText(L"abcd", {10, 0, 3}, 90)), points), 1);
    EXPECT_THAT(points, ElementsAre(IsAt(7, 7, 7), IsAt(10, 0, 3), IsAt(10, 4, 3), IsAt(9, 4, 3), IsAt(9, 0, 3),
                                    IsAt(10, 0, 3)));

    const AcDbObjectId blockId = DefineBlock(L"Node", {new AcDbAttributeDefinition({}, L"", L"NAME")});
    const AcDbObjectId referenceId = AddReference(blockId, {}, {L"ab"});
    const auto reference = Open<AcDbBlockReference>(referenceId);
    // Opened for write, since the attribute is resized, moved and turned below before it is
    // measured.
    const auto attribute = Open<AcDbAttribute>(AttributeIdsOf(*reference).first(), AcDb::kForWrite);
    attribute->setHeight(2);
    attribute->setPosition({20, 10, 0});
    attribute->setRotation(kHalfTurn);
    points.removeAll();
    EXPECT_EQ(GetAttributeBoxOutline(attribute, points), 1);
    // After a half turn the length 2 * 2 runs left to x 16 and the height 2 down to y 8. Nearness
    // is enough because the sine of a half turn is not exactly zero in floating point.
    EXPECT_THAT(points, ElementsAre(IsNear(AcGePoint3d(20, 10, 0)), IsNear(AcGePoint3d(16, 10, 0)),
                                    IsNear(AcGePoint3d(16, 8, 0)), IsNear(AcGePoint3d(20, 8, 0)),
                                    IsNear(AcGePoint3d(20, 10, 0))));
}

}  // namespace
