/*
 * Tests a list of module entries read from and written to XML, including what remains after a
 * failed load and which copies share their entries. The text in kRegistry serves both as expected
 * output and as input.
 */
#include "data/repositories/plugin_module_registry.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace TevGis::Utility {
namespace {

constexpr const wchar_t* kRegistry =
    LR"(<moduleRegistry><module msgName="7" fileName="a&amp;b=3D.arx" on="1" />)"
    LR"(<module msgName="0" fileName="" on="0" /></moduleRegistry>)";

TEST(PluginModuleRegistry, SurvivesItsFile) {
    CPluginModuleRegistry registry;
    // The input differs from kRegistry on purpose: attributes in another order, a foreign element
    // that is skipped and a msgName "x" that reads as 0.
    ASSERT_TRUE(
        registry.ReadXml(LR"(<moduleRegistry><module on="1" fileName="a&amp;b=3D.arx" msgName="7"/>)"
                         LR"(<other/><module msgName="x"/></moduleRegistry>)"));
    const TempFolder folder;
    ASSERT_TRUE(registry.SaveToFile(folder.Path("modules.xml")));
    ASSERT_TRUE(registry.LoadFromFile(folder.Path("modules.xml")));
    EXPECT_EQ(registry.WriteXml(), kRegistry);
    EXPECT_EQ(registry.GetModules()[0]->GetFileName(), L"a&b=.arx");
    EXPECT_EQ(registry.GetModules()[0]->GetName(), L"7");

    EXPECT_FALSE(registry.LoadFromFile(folder.Write("broken.xml", "<moduleRegistry>")));
    // A file that cannot be parsed leaves the old entries, while a parsed one with the wrong root
    // empties the list.
    EXPECT_EQ(registry.GetModules().size(), 2u);
    EXPECT_FALSE(registry.LoadFromFile(folder.Write("other.xml", "<other/>")));
    EXPECT_EQ(registry.WriteXml(), L"<moduleRegistry></moduleRegistry>");
}

TEST(PluginModuleRegistry, AssignmentSharesEntriesAndCopyToDoesNot) {
    CPluginModuleRegistry source, shared, independent;
    source.ReadXml(kRegistry);
    shared = source;
    source.CopyTo(independent);
    const auto first = source.GetModules()[0];
    first->SetOn(0);
    EXPECT_FALSE(shared.GetModules()[0]->IsOn());
    EXPECT_EQ(independent.WriteXml(), kRegistry);

    source.Add(first);
    source.Remove(first);
    // Adding the first entry again lists it twice, and Remove takes out only the earlier
    // occurrence.
    EXPECT_THAT(source.GetModules(), testing::ElementsAre(shared.GetModules()[1], first));
}

}  // namespace
}  // namespace TevGis::Utility
