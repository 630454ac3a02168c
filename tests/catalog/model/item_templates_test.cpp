/*
 * Tests the templates that supply catalog items with properties: their way through XML and files,
 * what copies of them share, and how a template is chosen for an item and merged into it. The XML
 * helpers build template sets as text. For the choice, Factory hands such a set to the catalog's
 * metadata, from where ApplyTemplate obtains it.
 */
#include "catalog/model/item_templates.h"

#include "catalog/model/item_factory.h"
#include "data/properties/properties_ex.h"
#include "host/os/format.h"
#include "tests/support/catalog_test.h"

namespace TevGis::Data {
namespace {

using ItemTemplates = CatalogTest;

// The type goes into the attribute as it stands, so callers must pass it already escaped. The
// fixed version 3 is what the copy test reads back.
CString TemplateXml(std::wstring_view itemType, std::wstring_view item) {
    return FormatText(LR"(<catalogItemTemplate itemType="%s" msgName="12" ver="3">%s</catalogItemTemplate>)", itemType,
                      item);
}

CString TemplatesXml(std::wstring_view templates) {
    return FormatText(L"<catalogItemTemplates>%s</catalogItemTemplates>", templates);
}

// CreateItem hands back its argument unchanged, since these tests need the factory just for its
// templates. The list is fetched at each call, so the set can be filled after the factory has been
// made.
struct Factory : ICatalogItemFactory {
    CatalogItemPtr& CreateItem(CatalogItemPtr& out, const CCatalogItemTemplate*, const wchar_t*) override {
        return out;
    }
    void GetTemplates(ItemTemplateList& out) override { out = templates.GetTemplates(); }

    CCatalogItemTemplates templates;
};

TEST_F(ItemTemplates, ComeBackFromTheirFileWithTheChildrenOfTheirItems) {
    const CString item =
        LR"(<catalogItem guid="g" isGroup="1" ord="0" nameMsg="0" pic="" isDef="0">)"
        LR"(<catalogItem guid="a" isGroup="0" ord="1" nameMsg="0" pic="" isDef="0"></catalogItem>)"
        L"</catalogItem>";
    // Both templates have the same type, which shows below that a search returns the first of
    // them.
    const CString xml = TemplatesXml(TemplateXml(L"A&amp;B", item) + TemplateXml(L"A&amp;B", L""));
    CCatalogItemTemplates written;
    ASSERT_EQ(written.ReadXml(xml), 1);
    ASSERT_EQ(written.SaveToFile(Folder().Path("templates.xml")), 1);

    CCatalogItemTemplates read;
    ASSERT_EQ(read.LoadFromFile(Folder().Path("templates.xml")), 1);
    // A missing file gives 0 and leaves the set as it was: the text written next is still that of
    // the file loaded before.
    EXPECT_EQ(read.LoadFromFile(Folder().Path("missing.xml")), 0);
    CString text;
    EXPECT_EQ(read.WriteXml(text), xml);

    ItemTemplatePtr found;
    // The search takes the type in its plain form, A&B, not as it is escaped in the XML.
    EXPECT_EQ(read.FindTemplate(found, L"A&B"), read.GetTemplates()[0]);
    EXPECT_EQ(found->GetNameText(), L"12");
    // Although the second template is the one removed, the type then no longer finds the first
    // either.
    read.Remove(read.GetTemplates()[1]);
    EXPECT_FALSE(read.FindTemplate(found, L"A&B"));
    // Unlike a missing file, XML with a foreign root empties the set besides returning 0.
    EXPECT_EQ(read.ReadXml(L"<other/>"), 0);
    EXPECT_TRUE(read.GetTemplates().empty());
}

TEST_F(ItemTemplates, ACopyOfTheSetSharesTheItemsButACopyOfATemplateDoesNot) {
    CCatalogItemTemplates source;
    source.ReadXml(TemplatesXml(TemplateXml(L"A", ItemXml(L"a"))));
    const ItemTemplatePtr first = source.GetTemplates()[0];

    CCatalogItemTemplates copies;
    // The templates themselves are new objects, but each still points to the item of its source,
    // so a change to that item shows in both sets.
    EXPECT_EQ(source.CopyTo(copies), 1);
    EXPECT_NE(copies.GetTemplates()[0], first);
    EXPECT_EQ(copies.GetTemplates()[0]->GetItem(), first->GetItem());

    CCatalogItemTemplate copy;
    // Copying a single template duplicates its item too, guid included.
    first->CopyTo(copy);
    EXPECT_NE(copy.GetItem(), first->GetItem());
    EXPECT_EQ(copy.GetItem()->GetGuid(), L"a");
    EXPECT_EQ(copy.GetVersion(), 3);
}

TEST_F(ItemTemplates, GiveAnItemWhatItLacksAndKeepWhatItHas) {
    CCatalogItemTemplates templates;
    templates.ReadXml(TemplatesXml(TemplateXml(L"A",
                                               LR"(<catalogItem><ppsEx>
        <ct mn="7" o="0"><pEx t="IN_NEW_CATEGORY" v="50031" o="1"/></ct>
        <ct mn="6515" o="1"><pEx t="ORDER_TAKEN" o="1"/><pEx t="OWN" v="50039" o="2"/><pEx t="NEW" v="50032" o="3"/></ct>
        </ppsEx></catalogItem>)")));
    // The item already has OWN with the value 5, while the template offers 9; reading 5 afterwards
    // proves that the merge did not overwrite it.
    const CatalogItemPtr item = MakeItem(L"a", {{L"OWN", L"50035"}});
    ASSERT_EQ(CCatalogManager::MergeTemplateProperties(item.get(), templates.GetTemplates()[0]), 1);

    const CPropertiesEx& properties = *item->GetProperties();
    EXPECT_EQ(properties.GetInt(L"OWN", 0, 0), 5);
    EXPECT_EQ(properties.GetInt(L"NEW", 0, 0), 2);
    EXPECT_EQ(properties.GetInt(L"IN_NEW_CATEGORY", 0, 0), 1);
    EXPECT_FALSE(properties.FindProperty(L"ORDER_TAKEN"));
    // The template gives this category the order 0, but it arrives under key 1, so template
    // category numbers must not be relied on after a merge.
    EXPECT_EQ(properties.GetCategoryMap().at(1)->GetNameMessageId(), 7);

    // An item that was given no properties is refused with 0.
    CCatalogItem bare;
    EXPECT_EQ(CCatalogManager::MergeTemplateProperties(&bare, templates.GetTemplates()[0]), 0);
}

TEST_F(ItemTemplates, AreChosenByTheItemsType) {
    StoreCatalog(kPipeCatalog, GroupXml(L"g", L"", ItemXml(L"typed", {{ItemKey::kPipeType, L"5005B"}})));
    const CatalogItemPtr group = FindItem(kPipeCatalog, L"g");
    const CatalogItemPtr untyped = MakeItem(L"untyped");
    // No factory is set yet, so there are no templates to apply.
    EXPECT_EQ(Catalogs().ApplyTemplate(kPipeCatalog, untyped), 0);

    const auto factory = boost::make_shared<Factory>();
    // In template B a property with an empty name comes before OF_B, and must not keep OF_B from
    // being added.
    factory->templates.ReadXml(TemplatesXml(TemplateXml(L"A", ItemXml(L"", {{L"OF_A", L"0"}})) +
                                            TemplateXml(L"B", ItemXml(L"", {{L"", L"0"}, {L"OF_B", L"0"}}))));
    CatalogMetadataPtr kind;
    Catalogs().GetMetadata(kind, kPipeCatalog)->SetItemFactory(factory);

    // Without a type the item takes template A, the first in the list.
    EXPECT_EQ(Catalogs().ApplyTemplate(kPipeCatalog, untyped), 1);
    EXPECT_TRUE(untyped->FindProperty(L"OF_A"));
    // Applying to a group reaches the item inside it, which gets the template of its own type, B.
    EXPECT_EQ(Catalogs().ApplyTemplate(kPipeCatalog, group), 1);
    EXPECT_TRUE(FindItem(kPipeCatalog, L"typed")->FindProperty(L"OF_B"));
    // Types are compared with regard to case: b matches neither template, and a type without a
    // match does not fall back to the first one.
    EXPECT_EQ(Catalogs().ApplyTemplate(kPipeCatalog, MakeItem(L"", {{ItemKey::kPipeType, L"5005b"}})), 0);
    // A copy of the metadata does not take the factory along.
    EXPECT_FALSE(CCatalogMetadata(*kind).GetItemFactory());
}

}  // namespace
}  // namespace TevGis::Data
