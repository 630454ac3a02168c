/*
 * Checks the data definitions that are read from a profile in XML and the repository that serves
 * them. The first tests look at the embedded profile through the one CDataConfiguration, pinning
 * its size, ids, stored names and kinds. The next ones pass small texts to ReadDataProfile with a
 * repository of their own, to show how attributes are read and when a text is refused. The last
 * one builds a view by hand and follows the order in which lookups search it.
 */
#include "data/definitions/data_profile.h"

#include <boost/make_shared.hpp>
#include <gmock/gmock.h>

#include "data/definitions/data_configuration.h"
#include "data/definitions/data_definition_repository.h"
#include "data/values/data_box.h"
#include "tests/support/thrown.h"

namespace TevGis::Data {
namespace {

using testing::ElementsAre;

// The instance is shared by the tests, so a test that adds definitions to it must take them out
// again.
CDataConfiguration& Configuration() {
    return *CDataConfiguration::GetInstance();
}

std::vector<CDataDefinition*> AllOf(const CDataDefinitionRepository& repository) {
    std::vector<CDataDefinition*> definitions;
    repository.GetAll(definitions);
    return definitions;
}

TEST(EmbeddedProfile, KeepsTheDefinitionsThatTheModuleServes) {
    const auto all = AllOf(*Configuration().GetRepository());
    ASSERT_EQ(all.size(), 411u);
    EXPECT_EQ(all.front()->GetId(), L"ENTITY_NAME");
    EXPECT_EQ(all.back()->GetId(), L"CUSTOM_DATA3");
    EXPECT_EQ(Configuration().GetDefinition(L"LEVEL_LINE_POSITION"), nullptr);

    std::vector<CString> withoutReader;
    std::vector<CString> sharingAName;
    for (CDataDefinition* definition : all) {
        EXPECT_EQ(Configuration().GetDefinition(definition->GetId()), definition);
        EXPECT_NE(definition->GetWriter(), nullptr);
        if (!definition->GetReader()) withoutReader.push_back(definition->GetId());
        // The lookup by stored name answers one definition per name; another with the same name is
        // collected here and can still be found by its id.
        if (Configuration().GetRepository()->FindByEedTag(definition->GetEedTag()) != definition) {
            sharingAName.push_back(definition->GetId());
        }
    }
    EXPECT_THAT(withoutReader, ElementsAre(L"AS_NOMINALPRESSURE"));
    EXPECT_THAT(sharingAName, ElementsAre(L"INTERSECTING_LLPOS", L"SINK_NODE", L"DEMAND_COEFD", L"EME_MINORLOSSCOEF",
                                          L"EMER_HEAD_INFO", L"PARC_STRAIGHTLENGTH3D"));
}

TEST(EmbeddedProfile, UsesTheNamesThatDrawingsStore) {
    // The stored name can differ from the id, as TH10 does for TERRAIN_ELEV_10. Drawings hold the
    // stored name, so changing one would cut them off from their data.
    const std::tuple<const wchar_t*, const wchar_t*, int> cases[] = {
        {L"ENTITY_NAME", L"TG_NAME", kTextKind},    {L"SYSTEMID", L"TG_ID_SYSTEM", kLongKind},
        {L"TERRAIN_ELEV_10", L"TH10", kRealKind},   {L"LEVEL_LINE_1", L"LL11", kRealKind},
        {L"PIPE_REF", L"PPR", kTextKind},           {L"MANHOLE_B_MODE", L"MANHOLE_B_MODE", kShortKind},
        {L"POLYGON_TYPE", L"TG_PTYPE", kShortKind}, {L"POLYGON_HOLES", L"TG_PHOLES", kStringListKind},
    };
    for (const auto& [id, storedName, kind] : cases) {
        const CDataDefinition* definition = Configuration().GetDefinition(id);
        ASSERT_NE(definition, nullptr) << id;
        EXPECT_EQ(definition->GetEedTag(), storedName);
        EXPECT_EQ(definition->GetDataType(), kind) << id;
    }
    EXPECT_TRUE(Configuration().GetDefinition(L"GUID")->AppliesToEntityKinds(883));
    for (const wchar_t* list : {L"AP", L"CN", L"IP"})
        EXPECT_TRUE(Configuration().GetDefinition(list)->GetHidden()) << list;
}

TEST(EmbeddedProfile, LoadingAgainReplacesItAndKeepsSharedDefinitions) {
    Configuration().AddSharedDefinitions({boost::make_shared<CDataDefinition>(L"OWN", L"OWN")});
    // Loading replaces the 411 definitions of the profile and does not double them; the shared one
    // makes 412. Clearing the shared ones afterwards restores the count that the first test
    // expects.
    Configuration().LoadDataProfile();
    EXPECT_EQ(AllOf(*Configuration().GetRepository()).size(), 412u);
    Configuration().ClearSharedDefinitions();
    EXPECT_EQ(Configuration().GetDefinition(L"OWN"), nullptr);
    EXPECT_EQ(LoadTextResource(107), L"");
}

TEST(DataProfile, FillsADefinitionFromItsAttributes) {
    CDataDefinitionRepository repository;
    ReadDataProfile(
        LR"(<dataProfile version="1">
        <data id="!A"/><data id="B" dllModule="other.arx"/>
        <data id="C" eedTag="T" entityType="1100" msgGroup="1//02;;3" msgName="7" dataType="5003" dataSize="4"
              importable="1" exportable="2" scaleFactor="2.5" offset="-1" min="0" max="" dependsOn="X;;Y"
              rClassTag="generic" wClassTag="other">
          <values><value t="5003" ui="first" v="05"/><value t="5003" msgUi="8" msgV="5" ui="unused"/>
                  <value t="5001" msgUi="9" ui="real" v="1.5"/></values>
        </data></dataProfile>)",
        Configuration(), repository);
    // C alone arrives: the id that begins with ! and the definition with another dllModule are
    // skipped.
    ASSERT_EQ(AllOf(repository).size(), 1u);
    const CDataDefinition& definition = *repository.FindByEedTag(L"T");
    // The parts of a group are message numbers, so 02 becomes 2, and empty parts between slashes
    // or semicolons are dropped.
    EXPECT_EQ(definition.GetGroup(), L"1/2;3");
    EXPECT_EQ(definition.GetName(), L"7");
    // The text names no message for the description, which then shows message 0.
    EXPECT_EQ(definition.GetDescription(), L"0");
    EXPECT_EQ(definition.GetDataSize(), 4);
    // Every kind asked for must be among the bits of entityType: 1100 includes section and section
    // node, but not section together with polygon.
    EXPECT_TRUE(definition.AppliesToEntityKinds(EntityKindBit::kSection | EntityKindBit::kSectionNode));
    EXPECT_FALSE(definition.AppliesToEntityKinds(EntityKindBit::kSection | EntityKindBit::kPolygon));
    EXPECT_TRUE(definition.GetImportable());
    // The text says 2, which does not count as yes.
    EXPECT_FALSE(definition.GetExportable());
    EXPECT_EQ(definition.GetScaleFactor(), 2.5);
    EXPECT_EQ(definition.GetOffset(), -1.0);
    // A min of 0 is a limit, while an empty max is none.
    EXPECT_TRUE(definition.HasMin());
    EXPECT_FALSE(definition.HasMax());
    EXPECT_NE(definition.GetReader(), nullptr);
    // The class tag "other" gives no writer and raises no error.
    EXPECT_EQ(definition.GetWriter(), nullptr);

    CStringArray dependsOn;
    definition.GetDependsOnList(dependsOn);
    EXPECT_THAT(dependsOn, ElementsAre(L"X", L"Y"));

    EXPECT_EQ(definition.GetPredefinedValues().size(), 3u);
    CDataDefinition::PredefinedValuePtr value;
    // The second value answers for 5, and its msgUi wins over its ui. A real is looked up with
    // eight decimals, so 1.5 is found as 1.50000000.
    definition.GetPredefinedValue(value, L"5");
    EXPECT_EQ(value->GetText()->GetString(), L"8");
    definition.GetPredefinedValue(value, L"1.50000000");
    EXPECT_EQ(value->GetText()->GetString(), L"real");
    // The first value is not found under the text it was written with, and the miss must reset the
    // pointer left by the lookup before.
    definition.GetPredefinedValue(value, L"05");
    EXPECT_FALSE(value);
}

TEST(DataProfile, RefusesDamagedTextAndAnotherRootOrVersion) {
    CDataDefinitionRepository repository;
    const auto failure = [&](const CString& text) {
        return ThrownBy([&] { ReadDataProfile(text, Configuration(), repository); });
    };
    for (const wchar_t* text : {L"", L"<other/>", LR"(<dataProfile version="1"><data id="A"></dataProfile>)"}) {
        EXPECT_EQ(failure(text), L"Configuration file exception: Invalid XML format - DataProfile.xml") << text;
    }
    EXPECT_EQ(failure(LR"(<dataProfile version="2"><data id="A"/></dataProfile>)"),
              L"Configuration file exception: Invalid XML version format - DataProfile.xml");
    // The unclosed text and the one of version 2 both contain a definition A, so an empty
    // repository shows that nothing is stored from a refused text.
    EXPECT_TRUE(AllOf(repository).empty());
}

TEST(DataDefinitionRepository, LooksAtPrimaryThenSecondaryThenSharedDefinitions) {
    // The view gets plain pointers to these two locals, so it cannot own them; they are declared
    // before it and outlive it.
    CDataDefinition primary(L"A", L"T");
    CDataDefinition secondary(L"A", L"T");
    const auto shared = boost::make_shared<CDataDefinition>(L"A", L"T");
    primary.SetGroup(L"b");
    secondary.SetGroup(L"B");
    shared->SetGroup(L"b");
    const auto view = CDataDefinitionRepository::CreateView({nullptr, &primary});
    view->AddShared(shared);
    // Added after the shared definition but listed before it: rank decides, not the order of
    // adding. The null pointer given to CreateView is skipped.
    view->AddSecondary(&secondary);

    EXPECT_THAT(AllOf(*view), ElementsAre(&primary, &secondary, shared.get()));
    CStringArray groups{L"z"};
    view->GetGroupNames(groups);
    // Names are added behind the z that was there, with B sorted before b, and the b of two
    // definitions appears once.
    EXPECT_THAT(groups, ElementsAre(L"z", L"B", L"b"));
    EXPECT_EQ(view->FindById(L"A"), &primary);
    EXPECT_EQ(view->FindById(L"a"), nullptr);

    view->Clear();
    // Clear drops the primary and secondary definitions and keeps the shared one, which now
    // answers until a secondary one is added.
    EXPECT_EQ(view->FindByEedTag(L"T"), shared.get());
    view->AddSecondary(&secondary);
    EXPECT_EQ(view->FindByEedTag(L"T"), &secondary);
    EXPECT_EQ(view->FindPrimaryById(L"A"), nullptr);
}

}  // namespace
}  // namespace TevGis::Data
