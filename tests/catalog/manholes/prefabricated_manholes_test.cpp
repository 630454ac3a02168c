/*
 * Checks how prefabricated manholes are put together from components, added to the drawing and
 * purged from the library. Creation and adding both depend on an item factory that offers a
 * template of the right type, so most cases install one through UseFactory first. Created manholes
 * go to the library catalog, while added ones go to the drawing. The purge reads the network's
 * nodes to learn which items are in use, then rewrites the library file.
 */
#include <gmock/gmock.h>

#include "catalog/manholes/manhole_registry.h"
#include "catalog/model/item_factory.h"
#include "data/properties/properties_ex.h"
#include "foundation/text/guid.h"
#include "host/os/format.h"
#include "tests/support/catalog_test.h"

namespace TevGis::Data {
namespace {

using Registry = CManholePluginRegistry;

// Its items have no name, so the group is never among the named root items.
struct Factory final : ICatalogItemFactory {
    explicit Factory(const CString& itemType) : type(itemType) {}

    CatalogItemPtr& CreateItem(CatalogItemPtr& out, const CCatalogItemTemplate*, const wchar_t*) override {
        // The preset values differ from what the cases expect, so a value that creation fails to
        // overwrite shows up in the result.
        return out = MakeItem(CreateGuidString(), {{L"MANHOLE_COMPONENTS", L"5005?"}, {L"SHAPE", L"50039"}});
    }
    void GetTemplates(ItemTemplateList& out) override { out.push_back(boost::make_shared<CCatalogItemTemplate>(type)); }

    CString type;
};

class PrefabricatedManholes : public CatalogTest {
protected:
    static void UseFactory(const CString& type = L"MANHOLE_PREFABRICATED") {
        CatalogMetadataPtr kind;
        Catalogs().GetMetadata(kind, kPrefabricatedManholeCatalog)->SetItemFactory(boost::make_shared<Factory>(type));
    }

    static CString Create(const std::vector<CCatalogItem*>& components) {
        CatalogItemPtr item;
        // A null result means that no manhole was made, and the item must not be read then.
        if (!Registry::CreatePrefabricatedManhole(item, components)) return L"none";
        // Joins the component list, the stored shape number and the shape text as shown, separated
        // by bars.
        const CPropertiesEx& values = *item->GetProperties();
        CString list, shape;
        return FormatText(L"%s|%d|%s", values.GetString(list, L"MANHOLE_COMPONENTS", L"", kHiddenValue),
                          values.GetInt(L"SHAPE", -1, kHiddenValue),
                          values.GetString(shape, L"SHAPE", L"", kShownValue));
    }

    static std::string GuidsInLibraryFile() {
        // Declared outside the loop so that the catalog stays alive while its item map is walked.
        CatalogPtr library;
        CatalogItemList items;
        for (const auto& [guid, item] :
             Catalogs().LoadLibraryCatalog(library, kPrefabricatedManholeCatalog)->GetAllItems()) {
            items.push_back(item);
        }
        return GuidsOf(items);
    }
};

TEST_F(PrefabricatedManholes, ListTheirComponentsTakeTheFirstOnesShapeAndShareOneGroup) {
    UseFactory();
    const CatalogItemPtr base = MakeItem(L"G1", {{L"SHAPE", L"50032"}});
    const CatalogItemPtr ring = MakeItem(L"G2", {{L"SHAPE", L"50031"}});
    boost::shared_ptr<CPropertyEx> shape;
    // Gives the shape a shown text besides its stored number, to prove that both are carried over.
    base->FindProperty(shape, L"SHAPE")->SetValue(CDataBox(L"Square"));

    EXPECT_EQ(Create({base.get(), nullptr, ring.get()}), L"G1;G2;|2|Square");
    // The null component is left out of the list, yet it still counts as the first one: the shape
    // becomes 0 instead of the ring's 1.
    EXPECT_EQ(Create({nullptr, ring.get()}), L"G2;|0|");
    EXPECT_EQ(Create({}), L"|0|");

    const CatalogItemMap& roots = Catalog(kPrefabricatedManholeCatalog, kFromLibrary)->GetRootItems();
    ASSERT_THAT(roots, testing::ElementsAre(testing::Key(CString(L"PREFAB_MANHOLE_GROUP_GUID"))));
    EXPECT_TRUE(roots.begin()->second->IsGroup());
    // One child for each of the three Create calls above, all under the same group.
    EXPECT_EQ(roots.begin()->second->GetChildren().size(), 3U);
    EXPECT_TRUE(Catalog(kPrefabricatedManholeCatalog)->GetAllItems().empty());
}

TEST_F(PrefabricatedManholes, AddedItemsGetNewGuidsUnderTheDrawingsFirstGroupByName) {
    UseFactory();
    // The group with the lower guid has the later name, so picking by guid would give 1 instead of
    // 2.
    StoreCatalog(kPrefabricatedManholeCatalog, GroupXml(L"1", L"Zinc", L"") + GroupXml(L"2", L"Clay", L""));
    auto* mine = new CCatalogItem;
    mine->SetGuid(L"mine");
    // Marked as a group on purpose: adding has to clear the mark as well as replace the guid.
    mine->SetGroup(1);
    CatalogItemPtr added;
    // The raw pointer is taken over, not copied, so the caller must not delete it afterwards.
    ASSERT_EQ(Registry::AddPrefabricatedManhole(added, mine).get(), mine);
    Registry::AddPrefabricatedManholes({new CCatalogItem, nullptr, new CCatalogItem});

    EXPECT_NE(added->GetGuid(), L"mine");
    EXPECT_FALSE(added->IsGroup());
    EXPECT_EQ(FindItem(kPrefabricatedManholeCatalog, added->GetGuid()), added);
    EXPECT_EQ(added->GetParentGuid(), L"2");
    // The first item and the two from the list; the null between them is skipped.
    EXPECT_EQ(added->GetParent()->GetChildren().size(), 3U);
}

TEST_F(PrefabricatedManholes, WithoutTheTemplateNothingIsMadeOrTakenOver) {
    EXPECT_EQ(Create({}), L"none");
    // The template type is compared with its case, so a lower-case name does not match.
    UseFactory(L"manhole_prefabricated");
    EXPECT_EQ(Create({}), L"none");

    // Lives on the stack, so taking it over would end in deleting memory that was never allocated
    // with new. A refused item has to remain the caller's.
    CCatalogItem mine;
    CatalogItemPtr added;
    EXPECT_FALSE(Registry::AddPrefabricatedManhole(added, &mine));
    Registry::AddPrefabricatedManholes({&mine});
    EXPECT_TRUE(Catalog(kPrefabricatedManholeCatalog)->GetAllItems().empty());
}

TEST_F(PrefabricatedManholes, ThePurgeKeepsWhatNodesNameAndItsGroups) {
    WriteLibrary(kPrefabricatedManholeCatalog,
                 GroupXml(L"g", L"Used", ItemXml(L"a") + ItemXml(L"b")) + GroupXml(L"h", L"Unused", ItemXml(L"c")));
    const NodePtr node = AddNode(L"node", {});
    AddNode(L"plain", {1, 0, 0});
    SetValue(*node, L"MANHOLE_ID", L"b");
    Registry::PurgeUnusedPrefabricatedManholes();
    // Item b is named by a node and g is its group. Its sibling a goes, and so does group h with
    // everything in it.
    EXPECT_EQ(GuidsInLibraryFile(), "b g");
    EXPECT_NE(StoredCatalogText(kPrefabricatedManholeCatalog), L"");

    // Guids are matched with their case, so b now counts as unused and its group goes with it.
    SetValue(*node, L"MANHOLE_ID", L"B");
    Registry::PurgeUnusedPrefabricatedManholes();
    EXPECT_EQ(GuidsInLibraryFile(), "");
}

TEST_F(PrefabricatedManholes, WithoutANetworkThePurgeDoesNothing) {
    WriteLibrary(kPrefabricatedManholeCatalog, GroupXml(L"g", L"Group", ItemXml(L"a")));
    // Without a network nobody can tell which items are in use, and purging then would empty the
    // library.
    Topology::CTopologyMultiStorage::GetInstance()->SetNetworkStorage(nullptr);
    Registry::PurgeUnusedPrefabricatedManholes();
    EXPECT_EQ(GuidsInLibraryFile(), "a g");
    EXPECT_EQ(StoredCatalogText(kPrefabricatedManholeCatalog), L"");
}

}  // namespace
}  // namespace TevGis::Data
