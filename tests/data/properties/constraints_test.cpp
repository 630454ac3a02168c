#include "data/properties/constraints.h"

#include <limits>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {
namespace {

CConstraints::Pointer Entry(int order) {
    auto entry = boost::make_shared<CConstraint>();
    entry->SetOrder(order);
    return entry;
}

CConstraints Read(const CString& text) {
    const CXmlDocument xml(text);
    CConstraints list;
    list.ReadXml(xml.Root());
    return list;
}

TEST(Constraints, NumbersNewEntriesAndRefusesATakenOrder) {
    CConstraints list;
    for (const int order : {kNoOrder, 5, kNoOrder, 2, 5}) list.AddConstraint(Entry(order));

    std::vector<int> orders;
    for (const auto& entry : list.GetList()) orders.push_back(entry->GetOrder());
    EXPECT_EQ(orders, (std::vector{1, 5, 6, 2}));

    // The last entry by order was renumbered after it was indexed: numbering goes on from its present order.
    list.GetList()[2]->SetOrder(9);
    const auto next = Entry(kNoOrder);
    list.AddConstraint(next);
    EXPECT_EQ(next->GetOrder(), 10);

    // No number is left behind the largest: the entry stays out, unnumbered, and the list stays indexed.
    list.AddConstraint(Entry(std::numeric_limits<int>::max()));
    const auto beyond = Entry(kNoOrder);
    list.AddConstraint(beyond);
    EXPECT_EQ(beyond->GetOrder(), kNoOrder);
    EXPECT_EQ(list.GetList().size(), list.GetOrderIndex().size());
}

TEST(Constraints, AnAbsentOrderReadsAsZero) {
    EXPECT_EQ(XmlTextOf(Read(LR"(<cs><c v="5005a" hv="50103"/><c v="5005b" hv="0"/><c o="-1" id="-1"/></cs>)")),
              LR"(<cs><c v="5005a"  hv="50103" o="0" id="0"/><c v="0"  hv="0" o="1" id="-1"/></cs>)");
}

TEST(Constraints, FindsByValueHiddenValueIdAndOrder) {
    const CConstraints list = Read(LR"(<cs><c v="5005a" hv="50031" o="3" id="10"/><c v="50031" o="1" id="20"/></cs>)");
    const auto& entries = list.GetList();
    CConstraints::Pointer found;

    EXPECT_EQ(list.FindByValue(found, CDataBox(1), 1), entries[0]);
    EXPECT_EQ(list.FindByValue(found, CDataBox(1), 0), entries[1]);
    EXPECT_EQ(list.FindByValue(found, CDataBox(), 1), entries[1]);
    EXPECT_FALSE(list.FindByValue(found, CDataBox(), 0));
    EXPECT_FALSE(list.FindByValue(found, CDataBox(L"a"), 1));
    EXPECT_EQ(list.FindById(found, 20), entries[1]);
    EXPECT_FALSE(list.FindById(found, 3));
    EXPECT_EQ(list.FindByOrder(found, 3), entries[0]);
}

TEST(Constraints, RemovingAStrangerFreesItsOrder) {
    CConstraints list;
    list.AddConstraint(Entry(2));

    list.RemoveConstraint(Entry(2));

    EXPECT_EQ(list.GetList().size(), 1u);
    EXPECT_TRUE(list.GetOrderIndex().empty());
}

}  // namespace
}  // namespace TevGis::Data
