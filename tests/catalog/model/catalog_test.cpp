/*
 * Exercises the catalog of items held in memory: reading and writing its XML, adding, merging and
 * removing items, finding them by guid, and which owners keep an item alive. Most tests build a
 * catalog through Read and pick items out of it through Find, whose null result means that the
 * guid is not in the catalog. The later tests look at single items: what the different copies
 * share, how naming creates a property, and how the children of a group are sorted.
 */
#include "tests/support/catalog_test.h"

#include "data/properties/properties_ex.h"
#include "host/os/format.h"
#include "tests/support/thrown.h"

namespace TevGis::Data {
namespace {

CatalogPtr Read(std::wstring_view items) {
    const auto catalog = boost::make_shared<CCatalog>();
    // A failed read is reported with EXPECT, because a fatal ASSERT can stand only in a function
    // that returns void. The caller gets the catalog in either case.
    EXPECT_EQ(catalog->ReadXml(CatalogXml(L"PIPE", items)), 1);
    return catalog;
}

// The group "top" holds the group "mid", which holds the item "leaf".
CatalogPtr ThreeLevels() {
    return Read(GroupXml(L"top", L"Top", GroupXml(L"mid", L"Mid", ItemXml(L"leaf", {{L"D", L"5003300"}}))));
}

// The local pointer starts out null and is returned by value, so the result stays valid after this
// function ends.
CatalogItemPtr Find(const CatalogPtr& catalog, std::wstring_view guid) {
    CatalogItemPtr item;
    return catalog->FindItem(item, guid);
}

CString NameOf(const CatalogItemPtr& item) {
    CString name;
    return item->GetName(name);
}

TEST(Catalog, WritesWhatItReadInGuidOrder) {
    // Items that are compared as text spell out their attributes in the order in which the catalog
    // writes them; one attribute moved or left out would fail the comparison.
    const CString inner = LR"(<catalogItem guid="c" isGroup="0" ord="2" nameMsg="0" pic="" isDef="1"></catalogItem>)";
    const CString a = CString(
                          LR"(<catalogItem guid="a" isGroup="1" ord="1" nameMsg="7" pic="&lt;&quot;&amp;" )"
                          LR"(isDef="0"><ppsEx v="3"></ppsEx>)") +
                      inner + L"</catalogItem>";
    const CString b = LR"(<catalogItem guid="b" isGroup="0" ord="0" nameMsg="9" pic="" isDef="0"></catalogItem>)";
    // The input has b first and an unknown element between the items. The output is a, then b:
    // guid order wins over both the input order and ord, which is 1 for a and 0 for b, and the
    // unknown element is dropped.
    const CatalogPtr catalog = Read(b + L"<other/>" + a);

    CString text;
    EXPECT_EQ(catalog->WriteXml(text), CatalogXml(L"PIPE", a + b));
    EXPECT_EQ(Find(catalog, L"a")->GetPicture(), L"<\"&");
    EXPECT_EQ(Find(catalog, L"c")->GetParentGuid(), L"a");
    // Item b has no properties, so its name comes from nameMsg, and message 9 reads as "9" here.
    EXPECT_EQ(NameOf(Find(catalog, L"b")), L"9");
    EXPECT_EQ(catalog->GetDisplayName(text), L"351");
    EXPECT_EQ(catalog->ReadXml(L"<other/>"), 0);
}

TEST(Catalog, ReadsOnlyTheChildrenBehindTheProperties) {
    // Child items are read only where they follow the ppsEx element. Whatever writes this XML must
    // therefore put the properties first, or the children are lost without an error.
    const CatalogPtr catalog =
        Read(LR"(<catalogItem guid="g"><catalogItem guid="before"/><ppsEx/><catalogItem guid="after"/></catalogItem>)");
    EXPECT_FALSE(Find(catalog, L"before"));
    EXPECT_TRUE(Find(catalog, L"after"));
}

TEST(Catalog, RefusesItemsNestedTooDeeply) {
    const auto nested = [](int depth) {
        CString text;
        for (int level = 0; level < depth; ++level) text += LR"(<catalogItem guid="g">)";
        for (int level = 0; level < depth; ++level) text += L"</catalogItem>";
        return text;
    };
    CString text;
    // The deepest nesting allowed must survive writing as well as reading. ThrownBy gives an empty
    // text when nothing was thrown.
    EXPECT_EQ(ThrownBy([&] { Read(nested(CCatalogItem::kMaxDepth))->WriteXml(text); }), L"");
    // One level too many pins the exact limit, and 50000 shows that extreme nesting ends in the
    // same exception instead of a stack overflow.
    for (const int depth : {CCatalogItem::kMaxDepth + 1, 50000}) {
        EXPECT_EQ(ThrownBy([&] { Read(nested(depth)); }),
                  L"Configuration file exception: Catalog items are nested too deeply");
    }
}

TEST(Catalog, NumbersNewItemsAndMergesKnownOnes) {
    CCatalog catalog;
    const CatalogItemPtr first = MakeItem(L"a", {{L"D", L"50031"}});
    const CatalogItemPtr nested = MakeItem(L"b");
    // SetParent fills in the child's side alone. The nested item is therefore kept out of the root
    // items, while the child list of its parent is still empty after both have been added.
    nested->SetParent(first);
    EXPECT_EQ(catalog.AddItem(first), 1);
    EXPECT_EQ(catalog.AddItem(nested), 1);
    EXPECT_EQ(nested->GetOrder(), 1);
    EXPECT_EQ(catalog.GetRootItems().size(), 1u);
    EXPECT_TRUE(first->GetChildren().empty());

    // A known guid makes AddItem return 0 and update the stored item, which keeps its order 0 but
    // takes over the default flag and the value 2. The item passed in still uses up the next
    // order, 2, after 0 and 1.
    const CatalogItemPtr again = MakeItem(L"a", {{L"D", L"50032"}});
    again->SetDefault(1);
    EXPECT_EQ(catalog.AddItem(again), 0);
    EXPECT_EQ(again->GetOrder(), 2);
    EXPECT_EQ(first->GetOrder(), 0);
    EXPECT_EQ(first->IsDefault(), 1);
    EXPECT_EQ(first->GetProperties()->GetInt(L"D", 0, 0), 2);
    // The values were copied, not the property set, so later changes to one item do not reach the
    // other.
    EXPECT_NE(first->GetProperties(), again->GetProperties());
}

TEST(Catalog, RemovesAGroupWithItsDescendants) {
    const CatalogPtr catalog = ThreeLevels();
    const CatalogItemPtr mid = Find(catalog, L"mid");
    ASSERT_TRUE(Find(catalog, L"leaf"));
    catalog->RemoveItem(mid);

    EXPECT_FALSE(Find(catalog, L"mid"));
    EXPECT_FALSE(Find(catalog, L"leaf"));
    EXPECT_EQ(catalog->GetAllItems().size(), 1u);
    EXPECT_TRUE(Find(catalog, L"top")->GetChildren().empty());
    // The removed group keeps its own links in both directions. A parent is thus no proof that an
    // item is still in the catalog.
    EXPECT_EQ(mid->GetChildren().size(), 1u);
    EXPECT_EQ(mid->GetParent(), Find(catalog, L"top"));
}

TEST(Catalog, FindsWhatItHoldsAtEveryLookup) {
    const auto catalog = boost::make_shared<CCatalog>();
    std::vector<CString> guids;
    for (int index = 0; index < 40; ++index) {
        // The guids run 0-A, 7-B, 14-C and so on, with the letter starting again after E.
        guids.push_back(FormatText(L"%d-%c", index * 7, L'A' + index % 5));
        catalog->AddItem(MakeItem(guids.back()));
    }
    // In the second round each guid has been looked up before, so an answer that holds only for a
    // first lookup would show.
    for (int round = 0; round < 2; ++round) {
        for (const CString& guid : guids) EXPECT_EQ(Find(catalog, guid)->GetGuid(), guid);
    }
    // The number and the letter both occur, but not together, so a match on part of a guid would
    // be caught.
    EXPECT_FALSE(Find(catalog, L"0-B"));

    // Holding the removed item keeps its memory in use, so the replacement cannot get the same
    // address and the pointer comparison below is meaningful.
    const CatalogItemPtr old = Find(catalog, guids[3]);
    catalog->RemoveItem(old);
    EXPECT_FALSE(Find(catalog, guids[3]));
    const CatalogItemPtr replacement = MakeItem(guids[3]);
    catalog->AddItem(replacement);
    EXPECT_EQ(Find(catalog, guids[3]), replacement);
}

TEST(Catalog, IsFreedWhileAHeldItemKeepsItsAncestors) {
    CatalogPtr catalog = ThreeLevels();
    CatalogItemPtr leaf = Find(catalog, L"leaf");
    // A weak pointer watches the group without keeping it alive.
    const boost::weak_ptr<CCatalogItem> top = Find(catalog, L"top");

    catalog.reset();
    EXPECT_EQ(NameOf(leaf->GetParent()->GetParent()), L"Top");
    // With the last outside reference gone, the whole chain must go too; a ring of owning pointers
    // between groups and children would keep it in memory.
    leaf.reset();
    EXPECT_TRUE(top.expired());
}

TEST(Catalog, FreesRemovedGroupsButNotThoseThatAnotherCatalogTook) {
    CatalogPtr catalog = Read(GroupXml(L"gone", L"", ItemXml(L"a")) + GroupXml(L"moved", L"", ItemXml(L"b")));
    const boost::weak_ptr<CCatalogItem> gone = Find(catalog, L"gone");
    // The group leaves the catalog before the catalog itself goes, and its memory must still be
    // released.
    catalog->RemoveItem(L"gone");
    const auto other = boost::make_shared<CCatalog>();
    // This group now belongs to two catalogs, and the end of the first must not strip its
    // children.
    other->AddItem(Find(catalog, L"moved"));

    catalog.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(Find(other, L"moved")->GetChildren().size(), 1u);
}

TEST(CatalogItem, CopiesShareButDeepCopiesTakeTheAncestorsAlong) {
    const CatalogPtr catalog = ThreeLevels();
    const CatalogItemPtr mid = Find(catalog, L"mid");
    mid->SetDefault(1);

    // The copy constructor shares the properties and takes the same children, but does not carry
    // over the default flag.
    const CCatalogItem shallow(*mid);
    EXPECT_EQ(shallow.IsDefault(), 0);
    EXPECT_EQ(shallow.GetProperties(), mid->GetProperties());
    EXPECT_EQ(shallow.GetChildren(), mid->GetChildren());

    // CopyTo duplicates the chain of parents, flags included. The copied parent lists no children,
    // so the copy can be followed upwards only.
    CCatalogItem deep;
    Find(catalog, L"leaf")->CopyTo(deep);
    EXPECT_NE(deep.GetParent(), mid);
    EXPECT_EQ(deep.GetParent()->IsDefault(), 1);
    EXPECT_TRUE(deep.GetParent()->GetChildren().empty());
    EXPECT_EQ(NameOf(deep.GetParent()->GetParent()), L"Top");

    CatalogItemPtr clone;
    CCatalog::CloneItem(clone, *mid, {});
    // The clone gets a new guid of 36 characters, the length of a hyphenated GUID without braces,
    // in place of "mid".
    EXPECT_EQ(clone->GetGuid().GetLength(), 36);
    EXPECT_FALSE(clone->GetParent());
    EXPECT_EQ(NameOf(clone), L"Mid");
}

TEST(CatalogItem, NamingCreatesThePropertyOnce) {
    CCatalogItem item;
    item.SetName(L"First");
    item.SetName(L"Second");
    item.EnsureThirdCategory();

    const CPropertyEx* name = item.FindProperty(ItemKey::kName);
    EXPECT_EQ(name->GetHiddenValue().GetString(), L"Second");
    EXPECT_EQ(name->GetDisplayName(), L"425");
    EXPECT_EQ(name->GetOrder(), 1);
    // The map counts from 0, so the third category has key 2. The single property under key 0
    // shows that the second SetName changed the first one's property.
    const auto& categories = item.GetProperties()->GetCategoryMap();
    EXPECT_EQ(categories.at(0)->GetProperties().size(), 1u);
    EXPECT_EQ(categories.at(2)->GetNameMessageId(), 6524);
}

TEST(CatalogItem, ListsChildrenByValueOrOrder) {
    const CatalogPtr catalog = Read(GroupXml(L"g", L"",
                                             ItemXml(L"a", {{L"D", L"50032"}}) + ItemXml(L"b", {{L"D", L"50031"}}) +
                                                 ItemXml(L"c", {{L"D", L"50032"}}) + ItemXml(L"d")));
    const CatalogItemPtr group = Find(catalog, L"g");
    boost::shared_ptr<CPropertyEx> property;
    // By value the children have a 2, b 1, c 2 and d nothing. The hidden 3 moves b from the front
    // to the back of the hidden ordering.
    Find(catalog, L"b")->FindProperty(property, L"D")->SetHiddenValue(CDataBox(3));
    Find(catalog, L"c")->SetOrder(-1);

    // Each listing starts with an empty list; std::invoke dereferences the smart pointer to call
    // the member.
    const auto listed = [&](auto listing) {
        CatalogItemList items;
        std::invoke(listing, group, L"D", items);
        return GuidsOf(items);
    };
    // Equal values keep a before c in both directions, so descending is not ascending reversed,
    // and the order -1 of c plays no part. Item d lacks the property and is left out.
    EXPECT_EQ(listed(&CCatalogItem::GetChildrenSortedBy), "b a c");
    EXPECT_EQ(listed(&CCatalogItem::GetChildrenSortedByDescending), "a c b");
    EXPECT_EQ(listed(&CCatalogItem::GetChildrenSortedByHiddenValue), "a c b");
    EXPECT_EQ(listed(&CCatalogItem::GetChildrenSortedByHiddenValueDescending), "b a c");

    // The listing appends to what the list already holds. Order -1 puts c first, and b and d,
    // given no order here, do not appear beside a, so the result can be shorter than the child
    // list.
    CatalogItemList items{group};
    group->GetChildrenByOrder(items);
    EXPECT_EQ(GuidsOf(items), "g c a");
}

}  // namespace
}  // namespace TevGis::Data
