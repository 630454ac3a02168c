/*
 * Tests how import rules turn a value of imported data into the key of a catalog item, and how the
 * rules are stored. The first two tests use a storage and a group on their own; the ImportRules
 * fixture adds a pipe library and a utility bound to rules.xml. The utility has to be loaded
 * before its storage is given groups, since an unloaded one neither matches nor writes.
 */
#include "catalog/import/import_utility.h"
#include "host/os/format.h"
#include "host/os/unicode.h"
#include "tests/support/catalog_test.h"

namespace TevGis::Data {
namespace {

using Rule = CCatalogItemImportSingleRule;

template <class... Fields>
ImportRulePtr AddRule(CCatalogItemImportRule& group, int type, const Fields&... fields) {
    const auto rule = boost::make_shared<Rule>(type, fields...);
    group.AddRule(rule);
    return rule;
}

class ImportRules : public CatalogTest {
protected:
    ImportRules() {
        // Item a carries the number 2.5 in D and b the number 12, each in a group for a value rule
        // to name; c has no values and is reached by a direct rule that names it.
        WriteLibrary(kPipeCatalog, GroupXml(L"real", L"", ItemXml(L"a", {{L"D", L"50012.5"}})) +
                                       GroupXml(L"whole", L"", ItemXml(L"b", {{L"D", L"500312"}})) + ItemXml(L"c"));
    }

    CString Match(const CDataBox& value) {
        CString key;
        return utility->Match(value, key) ? key : L"none";
    }

    ImportUtilityPtr utility = boost::make_shared<CCatalogItemImportUtility>(L"rules.xml", kPipeCatalog, L"import");
};

TEST(ImportRuleStorage, WritesWhatItReadButOnlyTheFirstGroupOfAnId) {
    const CString group =
        LR"(<catalogItemImportRuleGroup name="A&amp;B" id="1"><catalogItemImportRule )"
        LR"(importedData="5005x" catalogItemReference="r" ruleType="1" catalogItemGroup="g" )"
        LR"(catalogValue="v" onOff="0" ></catalogItemImportRule></catalogItemImportRuleGroup>)";
    const CString format = LR"(<catalogItemImportRuleStorage activeRuleId="9">%s</catalogItemImportRuleStorage>)";
    CCatalogItemImportRuleStorage storage;
    // The second group repeats id 1 and is dropped, so writing gives back the first alone. The
    // active id 9, which no group has, is written as read.
    ASSERT_EQ(storage.ReadXml(FormatText(format, group + LR"(<catalogItemImportRuleGroup id="1"/>)")), 1);
    EXPECT_EQ(storage.ToXml(), FormatText(format, group));

    // Asking for the active group falls back to the group that is there and makes its id the
    // active one, so 9 becomes 1. ToXml therefore has to be compared before this.
    EXPECT_EQ(storage.GetActiveGroup()->GetName(), L"A&B");
    EXPECT_EQ(storage.GetActiveRuleId(), L"1");
    EXPECT_EQ(storage.ReadXml(L"<other/>"), 0);
    EXPECT_FALSE(storage.GetActiveGroup());
    EXPECT_EQ(storage.GetActiveRuleId(), L"1");
}

TEST(ImportRuleGroup, FindsARuleByItsTextOrByANumberNextToIt) {
    CCatalogItemImportRule group;
    const ImportRulePtr twelve = AddRule(group, Rule::kDirectRule, L"500312");
    const ImportRulePtr twin = AddRule(group, Rule::kStopRule, L"500512");
    AddRule(group, Rule::kDirectRule, L"5005-3");
    AddRule(group, Rule::kDirectRule, L"50054.0.0");
    AddRule(group, Rule::kValueRule, L"50057");

    // The rules 500312 and 500512 both stand for 12 behind their prefix, and the one added first
    // answers. The number may be off a little: 12.0000005 still finds it, 12.00001 does not.
    for (const wchar_t* value : {L"500512", L"500512.0", L"500512.0000005"}) EXPECT_EQ(group.FindRule(value), twelve);
    // The rules -3 and 4.0.0 are not found by an equal number, so -3.0 and 4 find nothing; the 7
    // belongs to a value rule, which FindRule passes over.
    for (const wchar_t* value : {L"0", L"500512.00001", L"5005-3.0", L"50054", L"50057"}) {
        EXPECT_FALSE(group.FindRule(value)) << ToUtf8(value);
    }
    EXPECT_EQ(twelve->GetGroupId(), group.GetId());

    group.RemoveRule(twin);
    EXPECT_EQ(group.FindRule(L"500512"), twelve);
    group.AddRule(twin);
    // The entry for 12 goes with the rule that held it; twin shares the number but is found only
    // after RebuildIndex.
    group.RemoveRule(twelve);
    EXPECT_FALSE(group.FindRule(L"500512"));
    group.RebuildIndex();
    EXPECT_EQ(group.FindRule(L"500512"), twin);
}

TEST_F(ImportRules, MatchByDirectThenByValueRulesAndBringTheItemIntoTheDrawing) {
    const auto group = boost::make_shared<CCatalogItemImportRule>(L"Town");
    AddRule(*group, Rule::kValueRule, L"", L"", L"real", L"D");
    AddRule(*group, Rule::kValueRule, L"", L"", L"whole", L"D");
    AddRule(*group, Rule::kDirectRule, L"5005PVC", L"c");
    utility->Load();
    EXPECT_EQ(Match(CDataBox(L"PVC")), L"none");
    utility->GetStorage()->AddGroup(group);

    EXPECT_EQ(Match(CDataBox(L"PVC")), L"c");
    EXPECT_EQ(Match(CDataBox(2.5)), L"a");
    // Value rules are stricter than FindRule: 2.5000001 misses item a, though it is nearer to 2.5
    // than 12.0000005 is to 12.
    EXPECT_EQ(Match(CDataBox(2.5000001)), L"none");
    EXPECT_EQ(Match(CDataBox(L"12")), L"b");
    EXPECT_EQ(Match(CDataBox()), L"none");
    EXPECT_TRUE(Catalog(kPipeCatalog)->GetAllItems().contains(L"a"));

    // A stop rule for 12 ends the search before the value rule that gave b gets its turn.
    AddRule(*group, Rule::kStopRule, L"500312");
    EXPECT_EQ(Match(CDataBox(L"12")), L"none");
    utility->RemoveGroupByName(L"Town");
    EXPECT_EQ(Match(CDataBox(L"PVC")), L"none");
}

TEST_F(ImportRules, DoNothingBeforeTheyAreLoaded) {
    utility->SetActiveGroup(boost::make_shared<CCatalogItemImportRule>());
    utility->Save();
    EXPECT_EQ(Match(CDataBox(12)), L"none");
    EXPECT_EQ(Folder().Read("rules.xml"), "");
}

TEST_F(ImportRules, AreSavedAndLoadedThroughTheCatalogManager) {
    Catalogs().RegisterMetadata(
        boost::make_shared<CCatalogMetadata>(L"WITH_RULES", L"", L"", L"", L"", L"", 0, 0, 0, 1, utility, 0, 0));
    Catalogs().LoadImportRules();
    for (const wchar_t* name : {L"First", L"Second"}) {
        const auto group = boost::make_shared<CCatalogItemImportRule>(name);
        utility->GetStorage()->AddGroup(group);
        utility->SetActiveGroup(group);
    }
    Catalogs().SaveImportRules(0);
    EXPECT_EQ(Folder().Read("rules.xml"), "");

    // Saving with 0 wrote nothing. With 1 the active group is stored too, so the reload gives
    // Second and not the first in the list.
    Catalogs().SaveImportRules(1);
    Catalogs().LoadImportRules();
    EXPECT_EQ(utility->GetStorage()->GetActiveGroup()->GetName(), L"Second");
}

TEST_F(ImportRules, OnlyAResetReplacesAnUnreadableFile) {
    for (const std::string text : {"<catalogItemImportRuleStorage>", "<other/>"}) {
        Folder().Write("rules.xml", text);
        utility->Load();
        // The text could not be loaded, so Save must leave it alone; writing the storage here
        // would overwrite rules that were never read.
        utility->Save();
        EXPECT_EQ(Folder().Read("rules.xml"), text);

        utility->ResetRules();
        EXPECT_EQ(Folder().Read("rules.xml"),
                  R"(<catalogItemImportRuleStorage activeRuleId=""></catalogItemImportRuleStorage>)");
    }
}

TEST_F(ImportRules, AreDescribedByTheMessageOfTheirTypeAndKind) {
    EXPECT_EQ(Rule(Rule::kDirectRule, L"5005x", L"c").GetDescription(kPipeCatalog), L"7993");
    EXPECT_EQ(Rule(Rule::kDirectRule, L"0", L"c").GetDescription(kManholeCatalog), L"8925");
    EXPECT_EQ(Rule(Rule::kDirectRule, L"5005x", L"c").GetDescription(L"OTHER"), L"");
    EXPECT_EQ(Rule(Rule::kValueRule, L"", L"", L"real", L"D").GetDescription(kPipeCatalog), L"7994");
    EXPECT_EQ(Rule(Rule::kStopRule, L"5005x").GetDescription(kPipeCatalog), L"7992");
}

}  // namespace
}  // namespace TevGis::Data
