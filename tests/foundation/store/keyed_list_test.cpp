/*
 * Checks a list of shared items that can be found by several members, each with its own index.
 */
#include "foundation/store/keyed_list.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

namespace {

struct Item {
    int id;
    CString name;
};

TEST(KeyedList, FirstItemOfAKeyWinsInEachIndex) {
    const auto first = boost::make_shared<Item>(Item{4, L"a"});
    const auto second = boost::make_shared<Item>(Item{4, L"b"});
    KeyedList<Item, &Item::id, &Item::name> list;
    EXPECT_TRUE(list.AddUnique(first));
    EXPECT_FALSE(list.AddUnique(second));
    list.Add(second);
    EXPECT_EQ(list.Items(), (std::vector{first, second}));
    EXPECT_EQ(list.Find(4), first);
    EXPECT_EQ(list.Find<&Item::name>(L"b"), second);

    list.Remove(second);
    EXPECT_EQ(list.Items(), std::vector{first});
    // Removing the second item also drops key 4 from the index, although the first item still has
    // it. Only Reindex makes that one findable again.
    EXPECT_FALSE(list.Find(4));
    list.Reindex();
    EXPECT_EQ(list.Find(4), first);
}

}  // namespace
