/*
 * Checks that the manhole registry finds plug-ins, passes questions on to them and gives answers
 * of its own where there is none. Answers gathers the results in one list, so that the runs with
 * and without plug-ins can be compared position by position. Other tests add plug-ins by hand, or
 * fill catalogs whose groups are then listed, and the last one needs only the static unit
 * conversions.
 */
#include "catalog/manholes/manhole_registry.h"

#include <gmock/gmock.h>

#include "catalog/pipes/pipe_manager.h"
#include "host/os/unicode.h"
#include "tests/modules/test_manhole_plugin.h"
#include "tests/support/catalog_test.h"

namespace TevGis::Data {
namespace {

using testing::ElementsAre;

// The item gets a height of 4 and a wall of 0.2. `type` and `diameter` are given without the
// prefix of the stored text: a diameter of 1.2 is stored as 50011.2 and read back as 1.2.
CString ManholeXml(std::wstring_view guid, std::wstring_view type, std::wstring_view diameter) {
    return ItemXml(guid, {{L"MANHOLE_TYPE", CString(L"5005") + type},
                          {L"MANHOLE_D1", CString(L"5001") + diameter},
                          {L"MANHOLE_s1", L"50010.2"},
                          {L"HEIGHT", L"50014"}});
}

class ManholeRegistry : public CatalogTest {
protected:
    static CManholePluginRegistry& Registry() { return *CManholePluginRegistry::GetInstance(); }

    // Puts every question to the registry, about a node whose manhole is of the type "ROUND".
    static std::vector<double> Answers() {
        StoreCatalog(kManholeCatalog, ManholeXml(L"m", L"ROUND", L"1.2"));
        const NodePtr node = AddNode(L"n", {});
        SetValue(*node, L"MANHOLE_ID", L"m");
        const CatalogItemPtr item = node->GetManholeCatalogItem();
        const AcGePoint3d at(100, 0, 0);
        int element = 0;

        CManholePluginRegistry& registry = Registry();
        std::vector<double> answers = {registry.GetDiameter(item),
                                       registry.GetItemValue15(item),
                                       registry.GetItemValue16(item),
                                       registry.GetItemValue17(item),
                                       registry.GetHeight(node.get(), item),
                                       registry.GetItemValue19(item),
                                       registry.GetWallThickness(item),
                                       registry.GetItemValue21(item),
                                       registry.GetItemValue22(item),
                                       registry.GetElementValue(node.get(), &element),
                                       registry.GetElementValue(node.get(), nullptr)};
        // The factor makes each answer a double, as a braced list allows no narrowing from int.
        answers.insert(
            answers.end(),
            {1.0 * registry.GetShapeKind(item),
             1.0 * registry.BuildOutlines(item.get(), nullptr, nullptr, nullptr, 300, 200),
             1.0 * registry.DrawNode5({}, node, at, 300, 0, 0, 0, 250, nullptr, nullptr, nullptr, 50, nullptr),
             1.0 * registry.DrawNode7({}, node, at, nullptr, 100), 1.0 * registry.DrawNode8({}, node, at, nullptr),
             1.0 * registry.DrawNode10({}, node, at, nullptr), 1.0 * registry.DrawNode12({}, node, at, nullptr)});
        return answers;
    }
};

TEST_F(ManholeRegistry, AnswersNeutrallyWithoutPlugins) {
    // The single 1 is the answer of DrawNode10: without a plug-in it still succeeds for a node
    // with a manhole, but not for one without, as the next check shows.
    EXPECT_THAT(Answers(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0));
    EXPECT_EQ(Registry().DrawNode10({}, AddNode(L"without manhole", {}), {}, nullptr), 0);
}

TEST_F(ManholeRegistry, PassesEachQuestionToThePluginFromTheInstallFolder) {
    InstallTestPlugins();
    // The 1.2, 4 and 0.2 are the item's own values. The other answers differ from each other, so a
    // question passed to the wrong method would show. A null element gives 0 instead of 11.
    EXPECT_THAT(Answers(), ElementsAre(1.2, 15, 16, 17, 4, 19, 0.2, 21, 22, 11, 0, 1, 104, 105, 107, 108, 10, 12));
    EXPECT_TRUE(CPipeManager::GetInstance()->FindHandler(L"PIPETYP0"));

    Topology::CNode stranger;
    EXPECT_EQ(Registry().GetHeight(&stranger, FindItem(kManholeCatalog, L"m")), -1.0);
}

TEST_F(ManholeRegistry, APluginRegistersItselfInsideTheRealModule) {
    InstallTestPlugins();
    // The host runs as a process of its own, so nothing registered in this one can help it.
    const ProgramResult result =
        RunHost({"--support", Folder().Root().string(), ToUtf8(SourcePath("tests/drawings/town.dxf")), "test"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The plug-in's pipe handler gives the pipe its 315 mm; without it this bottom is at 101.15.
    EXPECT_THAT(result.out, testing::HasSubstr("= MH0\nManhole: Type = 1, top = 104.08, bottom = 100.83,"));
}

TEST_F(ManholeRegistry, PassesOverModulesThatAreNoPlugins) {
    Folder().Write("TEVX_Ostrel7.ini", "[TEVX_Ostrel7_Main]\nTEVX_Ostrel7_install=install\n");
    Folder().Write("install/TEVXManholeTypeBroken.arx", "no module");
    const std::string component = BuiltFile("test_plugins/TEVXManholeComponentTypeBase.arx");
    std::filesystem::copy_file(component, "install/TEVXManholeTypeWithoutEntry.arx");
    // The name puts the good module behind the two bad ones, and ROUND is found although the file
    // is not called so: the type's name does not come from the file. BASE is not found, since a
    // component's module does not become a type plug-in by its file name.
    std::filesystem::copy_file(BuiltFile("test_plugins/TEVXManholeTypeRound.arx"), "install/TEVXManholeTypeZ.arx");

    EXPECT_TRUE(Registry().FindTypePlugin(L"ROUND"));
    EXPECT_FALSE(Registry().FindTypePlugin(L"BASE"));
    EXPECT_EQ(Printed(), "");
}

TEST_F(ManholeRegistry, LoadsNothingFromTheCurrentFolderWithoutAnInstallFolder) {
    std::filesystem::copy_file(BuiltFile("test_plugins/TEVXManholeTypeRound.arx"), "TEVXManholeTypeRound.arx");
    EXPECT_FALSE(Registry().FindTypePlugin(L"ROUND"));
}

TEST_F(ManholeRegistry, TheFirstEntryOfANameStaysAndComponentsStandInForTypes) {
    using Component = TestManholePlugin<IManholeComponentPlugin>;
    const auto first = boost::make_shared<Component>(L"RING");
    Registry().AddTypePlugin(L"RING", nullptr);
    Registry().AddComponentPlugin(L"RING", first, 4);
    Registry().AddComponentPlugin(L"RING", boost::make_shared<Component>(L"RING"), 8);
    // The null type plug-in does not block the name: the component is returned in its place, and
    // the later one with 8 has changed neither plug-in nor kind.
    EXPECT_EQ(Registry().FindTypePlugin(L"RING"), first.get());
    EXPECT_EQ(Registry().GetComponentKind(first.get()), 4u);

    EXPECT_EQ(Registry().GetComponentKind(L"CONE"), 0u);
    Registry().AddComponentPlugin(L"CONE", first, 16);
    // As the first entry of a name stays, the 0 answered before the component was added still
    // stands.
    EXPECT_EQ(Registry().GetComponentKind(L"CONE"), 0u);
}

TEST_F(ManholeRegistry, AddsUpTheHeightsOfTheComponents) {
    InstallTestPlugins();
    const CatalogItemPtr manhole = MakeItem(L"m", {{L"MANHOLE_TYPE", L"5005ROUND"}});
    manhole->AddChild(MakeItem(L"a", {{L"MANHOLE_TYPE", L"5005BASE"}, {L"H", L"50011"}, {L"F", L"50010.25"}}));
    manhole->AddChild(MakeItem(L"b", {{L"MANHOLE_TYPE", L"5005RING"}, {L"H", L"50010.5"}, {L"F", L"50019"}}));
    manhole->AddChild(boost::make_shared<CCatalogItem>());
    // The heights 1 + 0.5 are summed, and the child without values adds nothing. With the flag the
    // F of BASE is added, 0.25, but not the 9 of RING.
    EXPECT_EQ(Registry().GetComponentsHeight(manhole.get(), 0), 1.5);
    EXPECT_EQ(Registry().GetComponentsHeight(manhole.get(), 1), 1.75);
    EXPECT_EQ(Registry().GetComponentsHeight(nullptr, 1), 0.0);
}

TEST_F(ManholeRegistry, ListsAGroupByDiameter) {
    InstallTestPlugins();
    Catalogs().RegisterMetadata(boost::make_shared<CCatalogMetadata>(kManholeComponentCatalog, L"components", L"D",
                                                                     L"E", L"", L"", 0, 0, 0, 1, nullptr, 0, 0));
    const CString group = GroupXml(L"g", L"Concrete",
                                   ManholeXml(L"a", L"ROUND", L"2") + ManholeXml(L"b", L"BASE", L"1") +
                                       ManholeXml(L"c", L"ROUND", L"2") + ManholeXml(L"d", L"OTHER", L"1"));
    StoreCatalog(kManholeCatalog, group);
    StoreCatalog(kManholeComponentCatalog, group);

    CatalogItemList items;
    Registry().GetManholeGroups(items, kFromDocument);
    Registry().GetSortedManholeGroupItems(L"CONCRETE", items, kFromDocument);
    Registry().GetSortedGroupItems(L"G", items, kFromDocument, kManholeComponentCatalog);
    Registry().GetSortedGroupItems(L"G", items, kFromDocument, L"UNKNOWN");
    // Each call appends, and case does not matter in the group's name or id. After the group g
    // come b with the diameter 1 and then a and c, both 2, in catalog order; d has no plug-in and
    // is left out. The component catalog gives only b, since ROUND is no component, and the
    // unknown catalog nothing.
    EXPECT_EQ(GuidsOf(items), "g b a c b");
}

TEST_F(ManholeRegistry, ListedGroupsKeepTheirChildrenWhenTheCatalogIsReleased) {
    StoreCatalog(kManholeCatalog, GroupXml(L"g", L"Concrete", ItemXml(L"a")));
    CatalogItemList groups;
    Registry().GetManholeGroups(groups, kFromDocument);
    Catalogs().ReleaseCatalog(kManholeCatalog);
    ASSERT_EQ(GuidsOf(groups), "g");
    // The listed group has to hold its children itself, since the catalog that supplied them has
    // been released.
    EXPECT_EQ(groups[0]->GetChildren().size(), 1u);
}

TEST(DrawingUnits, AnUnknownCodeCountsAsMetres) {
    // 2.0 times 2.5 is 5; code 0 multiplies this by 1000 and 1 by 100, while 2 and unknown codes
    // leave it. The way back has to give exactly 2.5.
    for (const auto& [unit, drawn] : {std::pair{0, 5000.0}, {1, 500.0}, {2, 5.0}, {3, 5.0}, {-1, 5.0}}) {
        EXPECT_EQ(CManholePluginRegistry::ToDrawingUnits(2.0, unit, 2.5), drawn);
        EXPECT_EQ(CManholePluginRegistry::FromDrawingUnits(2.0, unit, drawn), 2.5);
    }
}

}  // namespace
}  // namespace TevGis::Data
