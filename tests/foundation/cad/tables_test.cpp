/*
 * Covers finding, listing and removing table styles, and building tables from a title, a header
 * and rows of text. Column widths follow from the longest text and the style's text heights, so
 * the style made by the fixture decides the expected numbers.
 */
#include "foundation/cad/tables.h"

#include "host/database/dictionary.h"
#include "host/database/entities/table.h"
#include "host/database/object_pointer.h"
#include "host/database/table_style.h"
#include "tests/support/entity_test.h"

namespace {

using testing::Contains;

class Tables : public EntityTest {
protected:
    // Its header texts are twice as high as its data texts.
    static AcDbObjectId AddStyle(std::wstring_view name) {
        const auto style = AcDbObjectPointer<AcDbTableStyle>::create();
        style->setTextHeight(2, AcDb::kHeaderRow);
        AcDbObjectId id;
        AcDbObjectPointer<AcDbDictionary>(Database()->tableStyleDictionaryId(), AcDb::kForWrite)
            ->setAt(name, style.get(), id);
        return id;
    }

    AcDbObjectId id;
};

TEST_F(Tables, StylesAreFoundListedAndRemoved) {
    const AcDbObjectId styleId = AddStyle(L"Levels");
    EXPECT_EQ(FindTableStyle(L"LEVELS"), styleId);
    CStringArray names = {L"old"};
    // The drawing may bring styles of its own, so the test looks for one name and later compares
    // counts instead of expecting a fixed list.
    const int count = ListTableStyleNames(names);
    EXPECT_THAT(names, testing::AllOf(Contains(L"Levels"), testing::Not(Contains(L"old"))));

    EXPECT_EQ(RemoveTableStyle(styleId), Acad::eOk);
    EXPECT_EQ(RemoveTableStyle(styleId), Acad::eKeyNotFound);
    EXPECT_TRUE(FindTableStyle(L"Levels").isNull());
    EXPECT_EQ(ListTableStyleNames(names), count - 1);
}

TEST_F(Tables, ColumnsFitTheirWidestText) {
    const CStringArray header = {L"Name", L"Z"};
    const AcDbObjectId styleId = AddStyle(L"Levels");
    // Title, header and two data rows make four rows. The header fixes two columns, so "surplus"
    // is dropped and the short second row leaves its last cell without text.
    CreateTable(id, {5, 9, 0}, L"Nodes", &header, {{L"N1", L"101.25", L"surplus"}, {L"N2"}}, styleId);

    const auto table = Open<AcDbTable>(id);
    EXPECT_EQ(table->numRows(), 4);
    EXPECT_EQ(table->numColumns(), 2);
    // Characters times text height times 1.5: "Name" at the header height 2 gives 12, more than
    // "N1" at height 1 with 3. Below, "101.25" gives 9 and beats the header "Z" with 3.
    EXPECT_EQ(table->columnWidth(0), 4 * 2 * 1.5);
    EXPECT_EQ(table->columnWidth(1), 6 * 1 * 1.5);
    EXPECT_EQ(table->textString(0, 0), L"Nodes");
    // The title's cell spans all columns.
    EXPECT_TRUE(table->isMergedCell(0, 1));
    EXPECT_EQ(table->textString(1, 1), L"Z");
    EXPECT_EQ(table->textString(3, 0), L"N2");
    EXPECT_EQ(table->tableStyle(), styleId);
    EXPECT_THAT(table->position(), IsAt(5, 9));
}

TEST_F(Tables, WithoutAHeaderTheFirstRowCountsTheColumns) {
    EXPECT_EQ(Open<AcDbTable>(CreateTable(id, {}, nullptr, nullptr, {{L"a", L"b", L"c"}}, {}))->numColumns(), 3);
    // With neither header nor rows there is nothing to count, and the table is still created.
    EXPECT_EQ(Open<AcDbTable>(CreateTable(id, {}, L"Empty", nullptr, {}, {}))->numColumns(), 0);
}

}  // namespace
