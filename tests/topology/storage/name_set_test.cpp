/*
 * Checks how default names get their numbers: a number comes from the counter for that kind of
 * name, goes into a pattern, and is passed over while the network already uses the result.
 * Counters can be looked at without being used up, can run out, and travel through a system's
 * properties to another storage.
 */
#include "topology/storage/name_set.h"

#include <climits>

#include "tests/support/network_test.h"
#include "topology/systems/gis_system.h"

namespace TevGis::Topology {
namespace {

class NameSetTest : public NetworkTest {
protected:
    CString name;
};

TEST_F(NameSetTest, SkipsTheNamesThatEntitiesOfItsKindCarryInTheNetwork) {
    const NodePtr node = AddNode(L"N", {});
    node->SetName(L"2");
    AddSection(L"S", node, node)->SetName(L"0");
    AddSection(L"T", node, node)->SetName(L"1");
    AddSection(L"U", node, node)->SetBranchName(L"0");

    CTopologyStorage other;
    // With true the name is only looked at, so the next call returns 2 again; with false it is
    // used up and 3 follows. The node named 2 does not block a section name.
    EXPECT_EQ(other.NextSectionName(name, true), L"2");
    EXPECT_EQ(other.NextSectionName(name, false), L"2");
    EXPECT_EQ(other.NextSectionName(name, false), L"3");
    EXPECT_EQ(other.NextMainNodeName(name, false), L"0");
    EXPECT_EQ(other.NextBranchName(name, false), L"1");
    EXPECT_EQ(other.NextArrayName(name, false), L"0");
}

TEST_F(NameSetTest, PutsTheCounterInPlaceOfThePlaceholderAndNothingElse) {
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage({});
    const struct {
        CString pattern, name;
    } cases[] = {{L"MH#a", L"MH0a"}, {L"MH", L"MH0"}, {L"%s%n#%", L"%s%n0%"}, {L"%d", L"%d0"}, {L"#-#", L"0-0"}};
    for (const auto& [pattern, expected] : cases) {
        // The used name mh0 differs from MH0 only in case and does not block it.
        CNameSet names(L"ENTITY_NAME", {{0, pattern}}, kNodeEntity, 0, {});
        names.AddUsedName(L"mh0");
        EXPECT_EQ(names.NextDefaultName(name, false), expected);
    }
}

TEST_F(NameSetTest, HasNoNameWithoutAPatternOrAtTheEndOfItsCounter) {
    CNameSet& names = *Network().GetSectionNameSet();
    EXPECT_EQ(names.NextName(name, 9, false), L"");

    names.SetCounter(0, INT_MAX - 2);
    // 2147483645 is given out, 2147483646 is in use, and INT_MAX itself is not given out, so the
    // second result is empty.
    names.AddUsedName(L"2147483646");
    EXPECT_EQ(names.NextDefaultName(name, false), L"2147483645");
    EXPECT_EQ(names.NextDefaultName(name, false), L"");
}

TEST_F(NameSetTest, CountersGoOnFromWhereASystemSavedThem) {
    Network().NextPlainNodeName(name, false);
    // 70'000 does not fit in 16 bits, so the value must not be narrowed while it is saved and
    // loaded.
    Network().GetArrayNameSet()->SetCounter(2, 70'000);
    System::CGisSystem system;
    Network().SaveNameCounters(&system);
    Data::CDataBox saved;
    EXPECT_EQ(system.GetPropertyValue(saved, L"cntrCrossAlgn").GetShort(), 70'000);

    CTopologyStorage later;
    later.LoadNameCounters(&system);
    later.LoadNameCounters(nullptr);
    EXPECT_EQ(later.NextPlainNodeName(name, true), L"1");
    EXPECT_EQ(later.NextGPPrefixNodeName(name, true), L"0");
    EXPECT_EQ(later.NextCrossAlignmentName(name, true), L"70000");
    EXPECT_EQ(later.NextMainAlignmentName(name, true), L"0");
}

}  // namespace
}  // namespace TevGis::Topology
