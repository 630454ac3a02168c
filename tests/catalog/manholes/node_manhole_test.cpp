/*
 * Builds one node with pipes ending at it and checks how the lowest pipe, the manhole bottom and
 * the full manhole answer are derived. Each result feeds the next: level lines and the catalog's
 * pipe size give the pipe bottoms, a mode picks the bottom from those or from terrain, and
 * getManhole joins that with the catalog item. Properties are set one at a time, so later
 * expectations rest on the values set before them.
 */
#include <limits>

#include "catalog/manholes/manhole_levels.h"
#include "catalog/pipes/pipe_manager.h"
#include "host/os/format.h"
#include "tests/modules/round_pipe_handler.h"
#include "tests/support/catalog_test.h"

namespace TevGis::Data {
namespace {

class NodeManhole : public CatalogTest {
protected:
    NodeManhole() {
        // The catalog item stored below has the type ROUND, so its handler is registered before a
        // pipe is measured.
        CPipeManager::GetInstance()->RegisterHandler(L"ROUND", boost::make_shared<RoundPipeHandler>());
        StoreCatalog(
            kPipeCatalog,
            ItemXml(L"pipe", {{L"PIPE_TYPE", L"5005ROUND"}, {L"PIPE_DU", L"5001500"}, {L"PIPE_T", L"500150"}}));
    }

    // A pipe of 500 mm outside and 400 mm inside that ends at the node. Its level line runs along its top.
    SectionPtr AddPipe(const CString& guid, double planLength, double farLevel, double level) const {
        // Both nodes lie at elevation 0, so a slope can come only from the two level lines. The
        // section ends at the node under test, which makes LEVEL_LINE_1 the level there.
        const SectionPtr section = AddSection(guid, AddNode(guid + L" start", {planLength, 0, 0}), node);
        SetValue(*section, L"PIPE_REF", L"pipe");
        SetValue(*section, L"LEVEL_LINE_0", farLevel);
        SetValue(*section, L"LEVEL_LINE_1", level);
        return section;
    }

    CString Manhole() const {
        // Starting from -1 shows in the text which outputs getManhole left untouched.
        int type = -1;
        double top = -1, bottom = -1, width = -1, bed = -1, wall = -1;
        const bool found = node->getManhole(type, top, bottom, width, bed, wall);
        return FormatText(L"%d: %d %g %g %g %g %g", found, type, top, bottom, width, bed, wall);
    }

    NodePtr node = AddNode(L"node", {0, 0, 0});
    PipeBottom lowest;
};

TEST_F(NodeManhole, TheLowestPipeIsFoundByItsOuterBottomAndTiesGoToTheFirstGuid) {
    // Its far end is the lowest point of all, at 90, but only the level at the node counts, and
    // 101 puts this pipe above the other two.
    AddPipe(L"a", 10, 90, 101);
    const SectionPtr first = AddPipe(L"b", 10, 100, 100);
    AddPipe(L"c", 10, 100, 100);
    EXPECT_EQ(node->GetLowestPipe(lowest.inner, lowest.outer), first);
    EXPECT_DOUBLE_EQ(lowest.outer, 99.5);
    EXPECT_DOUBLE_EQ(lowest.inner, 99.55);
}

TEST_F(NodeManhole, ASlopeStretchesThePipeAndEachEndHasItsOwnLevel) {
    const SectionPtr section = AddPipe(L"a", 4, 103, 100);
    node->GetLowestPipe(lowest.inner, lowest.outer);
    // A plan length of 4 and a drop of 3 give a true length of 5, so the cosine is 0.8 and the
    // vertical depth of the pipe is 0.5 / 0.8 = 0.625.
    EXPECT_DOUBLE_EQ(lowest.outer, 100 - 0.5 / 0.8);
    EXPECT_DOUBLE_EQ(lowest.inner, 100 - 0.45 / 0.8);
    section->GetStartNodeRef()->GetLowestPipe(lowest.inner, lowest.outer);
    EXPECT_DOUBLE_EQ(lowest.outer, 103 - 0.5 / 0.8);
}

TEST_F(NodeManhole, PipesWithoutAFiniteBottomArePassedOver) {
    AddPipe(L"vertical", 0, 95, 90);
    AddPipe(L"point", 0, 90, 90);
    AddPipe(L"one level", 10, 90, 90)->RemoveProperty(L"LL10");
    Network().RemoveSection(AddPipe(L"gone", 10, 90, 90));
    EXPECT_FALSE(node->GetLowestPipe(lowest.inner, lowest.outer));
    // With no usable pipe both outputs hold the largest double, so callers must check the returned
    // section before using them.
    EXPECT_EQ(lowest.outer, std::numeric_limits<double>::max());
    EXPECT_EQ(lowest.inner, std::numeric_limits<double>::max());
}

TEST_F(NodeManhole, TheBottomFollowsTheMode) {
    AddPipe(L"a", 10, 100, 100);
    SetValue(*node, L"MANHOLE_B", 0.25);
    SetValue(*node, L"MANHOLE_BHA", 1.5);
    SetValue(*node, L"TERRAIN_ELEV_1", 104.0);
    SetValue(*node, L"TERRAIN_ELEV_2", 106.0);
    EXPECT_EQ(GetManholeBottom(node), 0.0);

    // Mode 0 gives 99.5 - 0.25, mode 1 gives 99.55 - 0.25, mode 2 takes MANHOLE_BHA as it is, and
    // mode 3 gives 104 - 1.5. Mode 3 comes last because the MANHOLE_RT checks after the loop need
    // it.
    for (const auto& [mode, bottom] : {std::pair{0, 99.25}, {1, 99.3}, {2, 1.5}, {7, 0.0}, {3, 102.5}}) {
        SetValue(*node, L"MANHOLE_B_MODE", mode);
        EXPECT_DOUBLE_EQ(GetManholeBottom(node), bottom) << "mode " << mode;
        EXPECT_EQ(ComputeManholeBottom(nullptr, mode, 1.5, 0.25), mode == 2 ? 1.5 : 0.0);
    }
    SetValue(*node, L"MANHOLE_RT", 2);
    // MANHOLE_RT 2 switches to the second terrain level: 106 - 1.5.
    EXPECT_EQ(GetManholeBottom(node), 104.5);
    SetValue(*node, L"MANHOLE_RT", 3);
    EXPECT_EQ(GetManholeBottom(node), 0.0);
}

TEST_F(NodeManhole, TheAnswerGrowsWithWhatTheNodeKnows) {
    StoreCatalog(kPrefabricatedManholeCatalog, ItemXml(L"m", {{L"MANHOLE_TYPE", L"50052"},
                                                              {L"MANHOLE_D1", L"50011.0"},
                                                              {L"MANHOLE_A", L"50011.4"},
                                                              {L"MANHOLE_s1", L"50010.2"}}));
    EXPECT_EQ(Manhole(), L"0: -1 -1 -1 -1 -1 -1");
    SetValue(*node, L"MANHOLE_ID", L"m");
    EXPECT_EQ(Manhole(), L"0: 2 -1 -1 -1 -1 -1");
    SetValue(*node, L"TERRAIN_ELEV_1", 104.0);
    // The width is 1.4 + 2 * 0.2, the inner size plus a wall on both sides. No bed is set, so that
    // output keeps its -1.
    EXPECT_EQ(Manhole(), L"1: 2 104 0 1.8 -1 0.2");
    SetValue(*node, L"MANHOLE_B_MODE", 1);
    // Mode 1 needs a pipe and there is none yet, so the answer fails and even the known top is not
    // handed out.
    EXPECT_EQ(Manhole(), L"0: 2 -1 -1 -1 -1 -1");

    AddPipe(L"a", 10, 100, 100);
    SetValue(*node, L"MANHOLE_BED", 0.3);
    SetValue(*node, L"MANHOLE_COVER", 0.05);
    // The cover raises the top to 104 + 0.05, and the bottom is the pipe's inner bottom, 99.55.
    EXPECT_EQ(Manhole(), L"1: 2 104.05 99.55 1.8 0.3 0.2");
}

TEST_F(NodeManhole, AnItemWithoutPropertiesHasNoDimensions) {
    StoreCatalog(kManholeCatalog, LR"(<catalogItem guid="m"/>)");
    SetValue(*node, L"MANHOLE_ID", L"m");
    SetValue(*node, L"TERRAIN_ELEV_1", 104.0);
    EXPECT_EQ(Manhole(), L"1: 0 104 0 0 -1 0");
}

}  // namespace
}  // namespace TevGis::Data
