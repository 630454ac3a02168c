/*
 * Checks a parser that turns JSON text into pipe data items keyed by position. Member names hardly
 * matter: an item's place in the outer object is its key, and the place inside the item decides
 * which field a value fills. Text that cannot be parsed gives an empty result, whereas valid JSON
 * of the wrong shape or type raises.
 */
#include "catalog/manholes/scheme_pipe_data.h"

#include <gmock/gmock.h>

#include "data/definitions/data_configuration.h"
#include "tests/support/thrown.h"

namespace TevGis::Data {
namespace {

SchemePipeData Parse(CString json) {
    // The parser expects this sign where JSON has double quotes, so the cases can be written as
    // ordinary JSON.
    json.Replace(L'"', L'\u00A4');
    return ParseSchemePipeData(json);
}

TEST(SchemePipeData, MembersCountByPositionAndSkippedOnesKeepTheirPlace) {
    const SchemePipeData items = Parse(
        LR"({"DLG_ENT_TYPE": 2,
        "x": {"z": "LEVEL_LINE_0", "a": "", "a": 2, "a": -32.5e-1, "a": 4, "a": 5, "a": "šest", "a": "7", "a": -8},
        "x": {"a": "LEVEL_LINE_0"},
        "x": {"a": "UNKNOWN", "a": 1, "a": 2, "a": 3, "a": 4, "a": 5, "a": 6, "a": 7, "a": 8},
        "a": {"a": "LEVEL_LINE_1", "a": "End", "a": 0, "a": 3, "a": 0, "a": 0, "a": "", "a": "", "a": 0}})");
    // DLG_ENT_TYPE takes place 0. The item at 2 has one member instead of nine and the one at 3
    // names an unknown definition; both are dropped, but the last item still has key 4.
    ASSERT_THAT(items, testing::ElementsAre(testing::Key(1), testing::Key(4)));

    const CSchemePipeDataItem& first = items.at(1);
    EXPECT_EQ(first.definition, CDataConfiguration::GetInstance()->GetDefinition(L"LEVEL_LINE_0"));
    EXPECT_EQ(first.label, first.definition->GetName());
    // The value -32.5e-1 is read as -3.25.
    EXPECT_EQ(std::tie(first.field2, first.field3, first.field4, first.field5, first.field8),
              std::tuple(2, -3.25, 4, 5, -8));
    EXPECT_EQ(first.field6 + first.field7, L"šest7");
    EXPECT_EQ(items.at(4).label, L"End");
    EXPECT_EQ(items.at(4).field3, 3.0);
}

TEST(SchemePipeData, ATextThatIsNoJsonHasNoItems) {
    // The unclosed brackets must not exhaust the stack, and the decimals push the last number's
    // exponent below the smallest 32-bit integer, -2147483648.
    const std::wstring texts[] = {L"", LR"({"a": )", std::wstring(1'000'000, L'['),
                                  LR"({"a": 0.00000000001e-2147483639})"};
    for (const std::wstring& text : texts) EXPECT_TRUE(Parse(CString(text)).empty());
}

TEST(SchemePipeData, AValueOfTheWrongTypeRaises) {
    // The lower-case name is not recognised, so its 2 is taken for an item and is no object. The
    // next three have a number as definition, a fraction for an integer and a text for a number.
    const std::wstring texts[] = {
        L"null",
        LR"({"dlg_ent_type": 2})",
        LR"({"x": {"a": 0, "a": "", "a": 2, "a": 3, "a": 4, "a": 5, "a": "", "a": "", "a": 8}})",
        LR"({"x": {"a": "LEVEL_LINE_0", "a": "", "a": 2.5, "a": 3, "a": 4, "a": 5, "a": "", "a": "", "a": 8}})",
        LR"({"x": {"a": "LEVEL_LINE_0", "a": "", "a": 2, "a": "3", "a": 4, "a": 5, "a": "", "a": "", "a": 8}})",
        std::wstring(300'000, L'[') + std::wstring(300'000, L']')};
    for (const std::wstring& text : texts) {
        // The message is cut to 99 characters because the last text has 600,000.
        EXPECT_NE(ThrownBy([&] { Parse(CString(text)); }), L"") << text.substr(0, 99).c_str();
    }
}

}  // namespace
}  // namespace TevGis::Data
