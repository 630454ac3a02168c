#include "foundation/cad/text_extents.h"

#include "foundation/cad/symbol_table_ptr.h"
#include "host/database/entities/attribute.h"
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
    style.close();

    EXPECT_EQ(GetTextExtents(L"abc", 2, 0, styleId), 3);
    EXPECT_EQ(GetTextExtents(L"abc", 2, 0, {}), 6);
    EXPECT_EQ(GetTextEntityExtents(Open<AcDbText>(AddText(L"abcd", {}, 90))), 4);
}

TEST_F(TextExtents, AreMinusOneForWhatCannotBeMeasured) {
    EXPECT_EQ(GetTextExtentsByStyleName(nullptr, 1, 0, L"Standard"), -1);
    EXPECT_EQ(GetTextExtentsByStyleName(L"a", 0, 0, L"Standard"), -1);
    EXPECT_EQ(GetTextExtentsByStyleName(L"a", 1, 0, nullptr), -1);
    EXPECT_EQ(GetTextExtentsByStyleName(L"a", 1, 0, L"Unknown"), -1);
    EXPECT_EQ(GetAttributeExtents({}), -1);
}

TEST_F(TextExtents, TheFrameTurnsWithTheText) {
    AcGePoint3dArray points = {{7, 7, 7}};
    EXPECT_FALSE(GetTextFrame({}, points));
    EXPECT_TRUE(GetTextFrame(Open<AcDbText>(AddText(L"abcd", {10, 0, 3}, 90)), points));
    EXPECT_THAT(points, ElementsAre(IsAt(7, 7, 7), IsAt(10, 0, 3), IsAt(10, 4, 3), IsAt(9, 4, 3), IsAt(9, 0, 3),
                                    IsAt(10, 0, 3)));
}

}  // namespace
