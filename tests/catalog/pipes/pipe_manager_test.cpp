/*
 * Tests the pipe manager, which answers questions about catalog pipes by passing them to the
 * handler registered for the pipe's type. On top of that it lists and searches pipe groups in the
 * drawing and the library, and computes levels and depths along a section from its level line, the
 * terrain and the handler's dimensions. The manager is a shared instance, and the tests count on
 * starting without handlers. The last test covers what a section itself reports about its pipe.
 */
#include "catalog/pipes/pipe_manager.h"

#include <gmock/gmock.h>

#include "host/os/format.h"
#include "tests/modules/round_pipe_handler.h"
#include "tests/support/catalog_test.h"
#include "tests/support/thrown.h"
#include "topology/entities/virtual_section.h"

namespace TevGis::Data {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// A pipe with a wall of 10 mm.
CString PipeXml(std::wstring_view guid, int diameter, std::wstring_view type = L"5005PIPETYP0") {
    // Stored values carry four digits ahead of the value proper: a diameter of 300 is kept as
    // 5001300, and 5005PIPETYP0 leads to the handler PIPETYP0.
    return ItemXml(guid, {{L"PIPE_TYPE", type}, {L"PIPE_DU", FormatText(L"5001%d", diameter)}, {L"PIPE_T", L"500110"}});
}

class Pipes : public CatalogTest {
protected:
    // Left to each test instead of the set-up, because several compare results with and without a
    // handler.
    void RegisterHandler() { pipes.RegisterHandler(L"PIPETYP0", boost::make_shared<RoundPipeHandler>()); }

    // 10 long in plan, falling from 100 to 99.
    static SectionPtr SectionWithPipe(const CString& pipe) {
        // The plan length is the root of 6² + 8², which is 10; the height difference of 5 does not
        // count. The level line therefore falls by 0.1 per unit.
        const SectionPtr section = AddSection(L"s", AddNode(L"a", {0, 0, 0}), AddNode(L"b", {6, 8, 5}));
        SetValue(*section, L"PIPE_REF", pipe);
        SetValue(*section, L"LEVEL_LINE_0", 100.0);
        SetValue(*section, L"LEVEL_LINE_1", 99.0);
        return section;
    }

    CPipeManager& pipes = *CPipeManager::GetInstance();
};

TEST_F(Pipes, EachQuestionReachesItsOwnOperationOfTheHandler) {
    const CatalogItemPtr item =
        MakeItem(L"a", {{L"PIPE_TYPE", L"5005PIPETYP0"}, {L"PIPE_DU", L"5001300"}, {L"PIPE_T", L"50015"}});
    // Evaluated twice, before and after the handler is registered. The order of the calls must
    // match the expected list below.
    const auto answers = [&] {
        return std::vector<double>{pipes.GetItemValue5(item),
                                   pipes.GetItemValue6(item),
                                   pipes.GetNominalSize(item),
                                   pipes.GetItemValue8(item),
                                   pipes.GetItemValue9(item),
                                   pipes.GetItemValue10(item),
                                   pipes.ComputeValue11(item, 0.5),
                                   pipes.ComputeValue12(item, 0.5),
                                   pipes.ComputeValue13(item, 0.5),
                                   pipes.GetItemValue14(item),
                                   pipes.GetDimension(item, 16, nullptr, nullptr),
                                   pipes.GetDimensionOfCode1(item),
                                   pipes.GetItemValue16(item, nullptr),
                                   pipes.GetItemValue17(item),
                                   pipes.ComputeValue18(L"PIPETYP0", 0.5),
                                   pipes.GetInnerDiameter(item),
                                   pipes.ComputeValue20(item, 0.5),
                                   pipes.ComputeValue21(item, 0.5, nullptr)};
    };
    // A type without a handler is no error: each answer is 0.
    EXPECT_THAT(answers(), testing::Each(0.0));
    RegisterHandler();
    // Many operations answer with a number of their own, plus the 0.5 where it is passed, so 11.5
    // shows that argument and operation both arrived. The inner diameter is 300 less two walls of
    // 5, that is 290.
    EXPECT_THAT(answers(),
                ElementsAre(5, 290, 300, 8, 9, 10, 11.5, 12.5, 13.5, 14, 300, 1, 16, 17, 18.5, 290, 20.5, 21.5));
    // A type stored as "0" is different from one without a handler: the question throws instead of
    // answering 0.
    EXPECT_EQ(ThrownBy([&] {
                  pipes.GetNominalSize(MakeItem(L"", {{L"PIPE_TYPE", L"0"}}));
              }),
              L"Data Layer exception: Null value");
}

TEST_F(Pipes, HaveALabelAndAKindText) {
    // The diameter 299.6 appears in the label as 300, so the label rounds.
    const auto pipeOf = [](std::wstring_view type) {
        return MakeItem(L"", {{L"PIPE_TYPE", type}, {L"PIPE_DU", L"5001299.6"}, {ItemKey::kName, L"5005PVC"}});
    };
    pipes.RegisterHandler(L"A", boost::make_shared<RoundPipeHandler>(5));
    pipes.RegisterHandler(L"A", boost::make_shared<RoundPipeHandler>(1));
    // Handler names differ by case: registering "a" leaves "A" with its own kind text.
    pipes.RegisterHandler(L"a", boost::make_shared<RoundPipeHandler>(8));

    CString text;
    EXPECT_EQ(pipes.GetPipeLabel(text, pipeOf(L"5005A")), L"NO 300 - PVC");
    // Without a handler the size is 0, but the label is still built with the name.
    EXPECT_EQ(pipes.GetPipeLabel(text, pipeOf(L"5005B")), L"NO 0 - PVC");
    EXPECT_EQ(pipes.GetPipeKindText(text, pipeOf(L"5005A")), L"346");
    EXPECT_EQ(pipes.GetPipeKindText(text, pipeOf(L"5005a")), L"8035");
    EXPECT_EQ(pipes.GetPipeKindText(text, pipeOf(L"5005B")), L"8035");
}

TEST_F(Pipes, AGroupIsListedByNominalSize) {
    RegisterHandler();
    // Two pipes of size 300 test the order of equals, and d has a type without a handler. It is
    // missing from the lists, although its 100 would put it first.
    StoreCatalog(kPipeCatalog, ItemXml(L"loose") + GroupXml(L"g", L"PVC",
                                                            PipeXml(L"a", 300) + PipeXml(L"b", 200) +
                                                                PipeXml(L"c", 300) + PipeXml(L"d", 100, L"5005OTHER")));
    CatalogItemList items;
    // Groups are listed without the loose top-level item. The calls below append to the same list,
    // so the expected text shows their results one after another.
    CPipeManager::GetPipeGroups(items, kFromDocument);
    pipes.GetSortedGroupItems(L"G", items, kFromDocument);
    // No library is written in this test, so this call adds nothing.
    pipes.GetSortedGroupItems(L"G", items, kFromLibrary);
    // The group's name is matched without regard to case, as its guid was above.
    pipes.GetSortedGroupItemsByName(L"pvc", items, kFromDocument);
    EXPECT_EQ(GuidsOf(items), "g b a c b a c");
}

TEST_F(Pipes, AreFoundByValueInTheDrawingBeforeTheLibrary) {
    RegisterHandler();
    StoreCatalog(kPipeCatalog, GroupXml(L"g", L"PVC", PipeXml(L"200", 200) + PipeXml(L"300", 300)));
    WriteLibrary(kPipeCatalog,
                 GroupXml(L"g", L"PVC", PipeXml(L"250", 250) + PipeXml(L"280", 280) + PipeXml(L"350", 350)));
    const struct {
        double size;
        int mode;
        CString found;
    } cases[] = {
        {200, CPipeManager::kExact, L"200"},      {260, CPipeManager::kExact, L""},
        {260, CPipeManager::kNextLarger, L"300"}, {260, CPipeManager::kNextLargerInLibrary, L"280"},
        {250, CPipeManager::kExact, L"250"},      {310, CPipeManager::kNextLarger, L"350"},
        {400, CPipeManager::kNextLarger, L""},
    };
    CatalogItemPtr item;
    for (const auto& [size, mode, found] : cases) {
        // The same pointer serves all cases, so a search that finds nothing must also clear the
        // earlier result.
        pipes.FindPipeByNominalSize(item, L"pvc", size, mode);
        EXPECT_EQ(item ? item->GetGuid() : CString(), found) << size << " in mode " << mode;
    }
    EXPECT_TRUE(Catalog(kPipeCatalog)->GetAllItems().contains(L"280"));
    // All the pipes have a wall of 10, and the 200 one is returned.
    EXPECT_EQ(pipes.FindPipeByValue5(item, L"PVC", 10, CPipeManager::kExact)->GetGuid(), L"200");
    // The value compared is the inner diameter: 300 less two walls of 10 is 280, so the pipe named
    // 280 is not the answer.
    EXPECT_EQ(pipes.FindPipeByValue6(item, L"PVC", 280, CPipeManager::kExact)->GetGuid(), L"300");
}

TEST_F(Pipes, TheBottomFollowsTheLevelLine) {
    StoreCatalog(kPipeCatalog, PipeXml(L"p", 300));
    const SectionPtr section = SectionWithPipe(L"p");
    double level = 0.0;
    EXPECT_EQ(pipes.GetPipeBottomAt(section, 2.5, level), 1);
    // A quarter of the way along, the line has fallen from 100 by 0.25. Without a handler the
    // level line itself is the bottom.
    EXPECT_DOUBLE_EQ(level, 99.75);

    RegisterHandler();
    EXPECT_EQ(pipes.GetPipeBottomAt(section, 2.5, level), 1);
    // The handler's wall of 10 mm lies below the line, and is subtracted in metres as 0.01.
    EXPECT_DOUBLE_EQ(level, 99.74);
    // Distances before the start or past the end of an ordinary section are refused.
    EXPECT_EQ(pipes.GetPipeBottomAt(section, 10.5, level), 0);
    EXPECT_EQ(pipes.GetPipeBottomAt(section, -0.5, level), 0);
    // Once this property is gone, no bottom is given even within the section.
    section->RemoveProperty(L"LL11");
    EXPECT_EQ(pipes.GetPipeBottomAt(section, 2.5, level), 0);
}

TEST_F(Pipes, AVirtualSectionHasABottomBeyondItsEnds) {
    StoreCatalog(kPipeCatalog, PipeXml(L"p", 300));
    Topology::CVirtualSection section;
    // With this end point the plan length is again 10.
    section.m_endPoint = {6, 8, 5};
    SetValue(section, L"PIPE_REF", L"p");
    SetValue(section, L"LEVEL_LINE_0", 100.0);
    SetValue(section, L"LEVEL_LINE_1", 99.0);
    double level = 0.0;
    EXPECT_EQ(pipes.GetPipeBottomAt(&section, 10.5, level), 1);
    // The slope is carried on past the end: 100 - 1.05 = 98.95. Before the start it rises in the
    // same way, to 100.05. No handler is registered, so no wall is subtracted.
    EXPECT_DOUBLE_EQ(level, 98.95);
    EXPECT_EQ(pipes.GetPipeBottomAt(&section, -0.5, level), 1);
    EXPECT_DOUBLE_EQ(level, 100.05);
}

TEST_F(Pipes, DepthsAreMeasuredFromTheTerrainWhereItIsKnown) {
    RegisterHandler();
    StoreCatalog(kPipeCatalog, PipeXml(L"p", 300));
    const SectionPtr section = SectionWithPipe(L"p");
    std::vector<double> lower;
    std::vector<double> upper;
    // Without terrain the call returns 0, yet still adds -1000 to both lists as a mark. The next
    // call appends to the same lists, which is why that mark stands first below.
    EXPECT_EQ(pipes.GetPipeDepths(section, {5.0}, 1, &lower, &upper), 0);

    SetValue(*section->GetStartNodeRef(), L"TERRAIN_ELEV_1", 103.0);
    SetValue(*section->GetEndNodeRef(), L"TERRAIN_ELEV_1", 101.0);
    EXPECT_EQ(pipes.GetPipeDepths(section, {5.0}, 1, &lower, &upper), 1);
    // Halfway along, the terrain is at 102 and the level line at 99.5. The bottom is 0.01 lower at
    // 99.49, so its depth is 2.51; the top lies 0.3 higher, at a depth of 2.21.
    EXPECT_THAT(lower, ElementsAre(-1000.0, DoubleNear(2.51, 1e-9)));
    EXPECT_THAT(upper, ElementsAre(-1000.0, DoubleNear(2.21, 1e-9)));
}

TEST_F(Pipes, TheHandlerIsAskedForThePipeAtEveryDistance) {
    // Each answer lies a millimetre lower than the one before.
    struct CountingHandler : RoundPipeHandler {
        double GetDimension(const CatalogItemPtr&, int code, double& above, double& below) override {
            above = 0.0;
            // The count serves as the dimension in millimetres, so each result tells which call
            // produced it.
            below = ++calls;
            return code;
        }
        int calls = 0;
    };
    const auto handler = boost::make_shared<CountingHandler>();
    pipes.RegisterHandler(L"PIPETYP0", handler);
    StoreCatalog(kPipeCatalog, PipeXml(L"p", 300));
    const SectionPtr section = SectionWithPipe(L"p");
    // The terrain runs exactly along the level line, so the depths consist of the handler's
    // offsets alone.
    SetValue(*section->GetStartNodeRef(), L"TERRAIN_ELEV_1", 100.0);
    SetValue(*section->GetEndNodeRef(), L"TERRAIN_ELEV_1", 99.0);
    std::vector<double> lower;
    std::vector<double> upper;

    // No distances means no result and no question to the handler.
    EXPECT_EQ(pipes.GetPipeDepths(section, {}, 1, &lower, &upper), 0);
    EXPECT_EQ(handler->calls, 0);
    EXPECT_EQ(pipes.GetPipeDepths(section, {0.0, 5.0, 10.0}, 1, &lower, &upper), 1);
    // One question for each distance: an answer must not be reused for the next one.
    EXPECT_EQ(handler->calls, 3);
    EXPECT_THAT(lower, ElementsAre(DoubleNear(0.001, 1e-9), DoubleNear(0.002, 1e-9), DoubleNear(0.003, 1e-9)));
    EXPECT_THAT(upper, ElementsAre(DoubleNear(0.0, 1e-9), DoubleNear(0.0, 1e-9), DoubleNear(0.0, 1e-9)));
}

TEST_F(Pipes, ASectionReportsTheValuesThatItsPipesKindSelects) {
    const SectionPtr section = SectionWithPipe(L"p");
    const auto report = [&](std::wstring_view pipe) {
        StoreCatalog(kPipeCatalog, pipe);
        // Releasing the catalog makes the next access read the newly stored one, not the pipe of
        // the previous report.
        Catalogs().ReleaseCatalog(kPipeCatalog);
        // The starting values of -1 and "-" reveal which outputs getPipe leaves untouched.
        int kind = -1, buhu = -1;
        double du = -1, varval = -1, t = -1;
        std::wstring name = L"-", material = L"-";
        const bool found = section->getPipe(kind, name, material, du, buhu, varval, t);
        return FormatText(L"%d: %d %s %s %g %d %g %g", found, kind, name, material, du, buhu, varval, t);
    };
    const auto ofType = [](std::wstring_view type) {
        return ItemXml(L"p", {{L"PIPE_TYPE", type},
                              {ItemKey::kName, L"5005Name"},
                              {L"PIPE_MATERIAL", L"5005PVC"},
                              {L"PIPE_DU", L"5001250"},
                              {L"PIPE_BUHU", L"50032"},
                              {L"PIPE_VARVAL", L"50010.5"},
                              {L"PIPE_T", L"50017.5"}});
    };
    // The eighth character of the type, when it is a digit, gives the kind. Kind 3 reports buhu
    // and varval and leaves du alone.
    EXPECT_EQ(report(ofType(L"5005ABCDEFG3")), L"1: 3 Name PVC -1 2 0.5 7.5");
    // A letter in eighth place, a type of seven characters, and a digit elsewhere all give kind 0,
    // which reports du instead.
    for (const wchar_t* type : {L"5005ABCDEFGH", L"5005ABCDEFG", L"5005A3"}) {
        EXPECT_EQ(report(ofType(type)), L"1: 0 Name PVC 250 -1 -1 7.5");
    }
    // The type is taken from the visible value, as the hidden one ends in 1 and would give kind 1.
    // The diameter is taken from the hidden value, since the visible one is the text DN 90.
    EXPECT_EQ(report(LR"(<catalogItem guid="p"><ppsEx><ct><pEx t="PIPE_TYPE" v="5005PIPETYP0" hv="5005PIPETYP1"/>)"
                     LR"(<pEx t="PIPE_DU" v="5005DN 90" hv="500190" o="1"/></ct></ppsEx></catalogItem>)"),
              L"1: 0 - - 90 -1 -1 -1");
    // With no pipe to read, or one without properties, the result is 0 and no output is changed.
    for (const wchar_t* pipe : {L"", LR"(<catalogItem guid="p"/>)"}) EXPECT_EQ(report(pipe), L"0: -1 - - -1 -1 -1 -1");
}

}  // namespace
}  // namespace TevGis::Data
