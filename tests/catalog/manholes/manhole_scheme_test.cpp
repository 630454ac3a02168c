/*
 * Checks the scheme of a manhole, a round one as a band above its plan and a rectangular one as
 * its floor with the walls folded out, and the levels of the pipes drawn on them. Some tests draw
 * a whole scheme, others call a single drawing step. At scale 1 a level's distance from 96.5 is
 * also its distance from the wall's foot in the drawing. Draw and DrawLevelsOnWall empty `ids`
 * first; direct calls append to it.
 */
#include "catalog/manholes/manhole_scheme.h"

#include <gmock/gmock.h>

#include "catalog/manholes/scheme_geometry.h"
#include "catalog/manholes/scheme_settings.h"
#include "catalog/pipes/pipe_manager.h"
#include "data/properties/properties_ex.h"
#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/text.h"
#include "host/database/symbol_tables.h"
#include "host/geometry/angle.h"
#include "tests/modules/round_pipe_handler.h"
#include "tests/modules/test_manhole_plugin.h"
#include "tests/support/manhole_drawing_test.h"
#include "tests/support/thrown.h"

namespace TevGis::Data {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

// The manholes are 4 m high with their top at 100.2, so the wall's foot lies at 96.5.
class ManholeScheme : public ManholeDrawingTest {
protected:
    ManholeScheme() {
        // Terrain and cover give the top, the height leads down from it and the bed lifts the
        // foot: 100 + 0.2 - 4 + 0.3 = 96.5.
        node->WriteTerrainElevation(100.0, 1);
        SetValue(*node, L"MANHOLE_COVER", 0.2);
        SetValue(*node, L"MANHOLE_BED", 0.3);
    }

    void UseRectangular() const {
        UseManhole({{L"SHAPE", L"50032"},
                    {L"HEIGHT", L"50014"},
                    {L"MANHOLE_A", L"50012"},
                    {L"MANHOLE_B", L"50013"},
                    {L"MANHOLE_H1H2", L"50010.5"}});
    }
    void UseRound(std::wstring_view givenPart = L"5005H1") const {
        UseManhole({{L"HEIGHT", L"50014"},
                    {L"MANHOLE_D1", L"50012"},
                    {L"MANHOLE_H1H2", L"50010.5"},
                    {L"MANHOLE_VARVAL", givenPart}});
    }

    // The outflow runs north, one inflow comes from the west and the other from the east.
    SchemeSections ThreePipes() const {
        // The levels lie 0.5, 1 and 1.75 above the foot at 96.5. The null entries have to be
        // passed over.
        return {.starting = {AddOutflow(L"out", {0, 9, 0}, 97.0), nullptr},
                .ending = {AddInflow(L"west", {-9, 0, 0}, 97.5), nullptr, AddInflow(L"east", {9, 0, 0}, 98.25)}};
    }

    std::vector<std::string> Draw(const SchemeSections& sections) {
        ids.removeAll();
        EXPECT_EQ(DrawSchemeWithSections(Plugin(), *allLevels, node, nullptr, sections, {10, 20, 5}, ids), 1);
        return Drawn(ids);
    }

    // Uses a floor of 2 by 3 around the origin, height 4, cover 0.2, terrain 100 and bed 0.3, so
    // the foot is at 96.5 again. Of the bits in `flags`, 1 draws the text and the arrow, 2 the
    // height above the foot, 4 the depth below the terrain and 8 the depth below the top.
    std::vector<std::string> DrawLevelsOnWall(const SectionPtr& section, int wall, int flags) {
        ids.removeAll();
        IManholeTypePlugin::DrawRectWallLevels(node, section, {}, 1.0, 2, wall, 2.0, 3.0, 4.0, 0.2, 100.0, 0.3, {}, {},
                                               1.0, {}, 1, 1.0, flags, ids);
        return Drawn(ids);
    }

    const boost::shared_ptr<CPropertiesEx> allLevels = MakeSettings({{L"MSMS_DIM_LL_ABS", L"50031"},
                                                                     {L"MSMS_DIM_LL_VISINA_OD_DNA_OKNA", L"50031"},
                                                                     {L"MSMS_DIM_LL_DUBINA_ISPOD_TERENA", L"50031"},
                                                                     {L"MSMS_DIM_LL_DUBINA_ISPOD_VRHA", L"50031"}});
};

TEST_F(ManholeScheme, ARectangularManholeIsItsFloorWithTheWallsFoldedOut) {
    UseRectangular();
    AddOutflow(L"not linked", {9, 0, 0}, 97.0);
    ASSERT_EQ(Plugin().DrawManholeScheme(allLevels, node, nullptr, {10, 20, 5}, ids), 1);
    // The floor of 2 by 3 lies around 10,20, and each wall is folded out by 3 from one of its
    // edges, the left one from 9 to 6. The section added above contributes nothing to these nine
    // entities.
    EXPECT_THAT(Drawn(ids), ElementsAre("line 12,24.5 8,24.5", "line 14.5,18 14.5,22", "line 5.5,22 5.5,18",
                                        "line 8,15.5 12,15.5", "polyline 9,18.5 11,18.5 11,21.5 9,21.5 9,18.5",
                                        "polyline 9,18.5 9,21.5 6,21.5 6,18.5 9,18.5",
                                        "polyline 11,18.5 14,18.5 14,21.5 11,21.5 11,18.5",
                                        "polyline 11,21.5 11,24.5 9,24.5 9,21.5 11,21.5",
                                        "polyline 11,18.5 11,15.5 9,15.5 9,18.5 11,18.5"));
    EXPECT_EQ(CEntityPtr<AcDbEntity>(ids[3], AcDb::kForRead)->colorIndex(), 3);
    EXPECT_EQ(CEntityPtr<AcDbPolyline>(ids[4], AcDb::kForRead)->elevation(), 5.0);
}

TEST_F(ManholeScheme, ARoundManholeIsABandAboveItsPlan) {
    UseRound(L"5005h2");
    // The band is the unrolled wall, 2 * 3.1416 wide around 10. Band and circle, 3 + 2 high, are
    // centred on 20 together, from 17.5 to 22.5. The line at 23 is 3.5 above the foot, where level
    // 100 lies. The lower-case h2 is not taken for H2, or the band would be 0.5 high.
    EXPECT_THAT(Draw({}), ElementsAre("polyline 6.858,22.5 13.142,22.5 13.142,19.5 6.858,19.5 6.858,22.5",
                                      "line 6.358,23 13.642,23", "circle 10,18.5 radius 1"));

    UseRound(L"5005H2");
    ids.removeAll();
    Plugin().DrawManholeScheme(MakeSettings({{L"MSMS_UNIT", L"50031"}, {L"MSMS_SCALE", L"50010.5"}}), node, nullptr, {},
                               ids);
    // Unit 1 at the scale 0.5 multiplies by 50: half the band's width, 3.1416, becomes 157.08, and
    // the 0.5 given as H2 a band 25 high.
    EXPECT_THAT(Drawn(ids), ElementsAre("polyline -157.08,62.5 157.08,62.5 157.08,37.5 -157.08,37.5 -157.08,62.5",
                                        "circle 0,-12.5 radius 50"));
}

TEST_F(ManholeScheme, PipesLandOnTheWallsTheyPassThrough) {
    const SchemeSections pipes = ThreePipes();
    UseRectangular();
    // The outflow, which runs north, lands on the right wall, and the other pipes turn with it:
    // west goes up and east down. The distances are 97 - 96.5, 97.5 - 96.5 and 98.25 - 96.5.
    EXPECT_THAT(Draw(pipes), IsSupersetOf({"dimension 0.50 from 11,20 to 11.5,20 through 11,21 turned 0",
                                           "dimension 1.00 from 10,21.5 to 10,22.5 through 9,21.5 turned 90",
                                           "dimension 1.75 from 10,18.5 to 10,16.75 through 9,21.5 turned 90"}));
    // Nine entities for the manhole, and for each pipe a text, an arrow and three dimensions.
    EXPECT_EQ(ids.length(), 9 + 3 * 5);

    UseRound();
    // On the band the outflow is in the middle, at 10, and the others a quarter turn away, which
    // is 1.571 for the radius 1: west at 11.571 and east at 8.429.
    EXPECT_THAT(Draw(pipes),
                IsSupersetOf({"text 97.00 at 11.1,20.7 turned 0",
                              "dimension 0.50 from 10,19.5 to 10,20 through 9,19.5 turned 90",
                              "dimension 3.00 from 10,20 to 10,23 through 9,19.5 turned 90",
                              "dimension 3.20 from 10,23.2 to 10,20 through 9,19.5 turned 90",
                              "dimension 1.00 from 11.571,19.5 to 11.571,20.5 through 10.571,19.5 turned 90",
                              "dimension 1.75 from 8.429,19.5 to 8.429,21.25 through 7.429,19.5 turned 90"}));
    EXPECT_TRUE(PassesDxfAudit(SaveDrawing()));

    // Without an outflow to start from, the pipe from the west lies half a turn off, at the end of
    // the band: 10 + 3.142.
    EXPECT_THAT(Draw({.starting = {}, .ending = {pipes.ending.front()}}),
                Contains(StartsWith("dimension 1.00 from 13.142,19.5")));
}

TEST_F(ManholeScheme, WithoutTerrainNoLevelIsDrawn) {
    node = AddNode(L"no terrain", {});
    const SchemeSections pipes = ThreePipes();
    UseRound();
    // The pipes are given but leave no text, arrow or dimension, while the manhole itself is still
    // drawn.
    EXPECT_THAT(Draw(pipes), ElementsAre(StartsWith("polyline"), StartsWith("line"), StartsWith("circle")));
    UseRectangular();
    EXPECT_EQ(Draw(pipes).size(), 9U);
}

TEST_F(ManholeScheme, ARefusalDrawsNothing) {
    const auto draw = [&](const auto& settings) {
        return Plugin().DrawManholeScheme(settings, node, nullptr, {}, ids);
    };
    EXPECT_EQ(draw(allLevels), 0);
    EXPECT_EQ(Printed(), "\n8343");
    // An item without values is refused with another message than a missing item.
    UseManhole({});
    EXPECT_EQ(draw(allLevels), 0);
    EXPECT_EQ(Printed(), "\n8344");

    UseRound();
    EXPECT_EQ(draw(nullptr), 0);
    EXPECT_EQ(Plugin().DrawManholeScheme(allLevels, nullptr, nullptr, {}, ids), 0);
    // The pipe data is read before anything is drawn, so after the exception the model space still
    // holds just one entity. With MSMS_PIPE_DATA 0 the same text does no harm.
    EXPECT_NE(ThrownBy([&] { draw(MakeSettings({{L"MS_DATA", L"5005[]"}})); }), L"");
    EXPECT_EQ(ModelSpaceIds().size(), 1U);
    EXPECT_EQ(draw(MakeSettings({{L"MS_DATA", L"5005[]"}, {L"MSMS_PIPE_DATA", L"50030"}})), 1);
}

TEST_F(ManholeScheme, ThePlugInIsAskedForTheDiameterBeforeTheHeight) {
    struct LoggedPlugin : TestManholePlugin<IManholeTypePlugin> {
        LoggedPlugin() : TestManholePlugin(L"LOGGED") {}
        int GetShapeKind(CatalogItemPtr item) override {
            log.push_back("shape");
            return TestManholePlugin::GetShapeKind(item);
        }
        double GetDiameter(CatalogItemPtr item) override {
            log.push_back("diameter");
            return TestManholePlugin::GetDiameter(item);
        }
        double GetHeight(Node node, CatalogItemPtr item) override {
            log.push_back("height");
            return TestManholePlugin::GetHeight(node, item);
        }
        std::vector<std::string> log;
    };
    const auto plugin = boost::make_shared<LoggedPlugin>();
    Registry().AddTypePlugin(L"LOGGED", plugin);
    const auto draw = [&](std::wstring_view height) {
        plugin->log.clear();
        const CatalogItemPtr item = MakeItem(L"logged", {{L"MANHOLE_TYPE", L"5005LOGGED"}, {L"HEIGHT", height}});
        return DrawSchemeWithSections(*plugin, *allLevels, node, item, {}, {}, ids);
    };
    EXPECT_EQ(draw(L"50014"), 1);
    EXPECT_THAT(plugin->log, ElementsAre("diameter", "height", "shape"));
    // A height of 0 ends the drawing before the shape is asked for. The item has no diameter value
    // either, but that did not stop the call above.
    EXPECT_EQ(draw(L"50010"), 0);
    EXPECT_THAT(plugin->log, ElementsAre("diameter", "height"));
}

TEST_F(ManholeScheme, EachWallLaysOutItsLevelsItsOwnWay) {
    const SectionPtr pipe = AddOutflow(L"out", {9, 0, 0}, 97.0);
    const auto arrow = StartsWith("polyline");
    // The foot of the upper wall is at y = 1.5, so level 97 comes to 2, the terrain to 5 and the
    // top to 5.2. The lower wall mirrors this below the origin.
    EXPECT_THAT(DrawLevelsOnWall(pipe, SchemeWall::kUpper, 15),
                ElementsAre("text 97.00 at 1.2,3.4 turned 0", "polyline 1,4.9 1,2 -0.2,3.2 6,3.2",
                            "dimension 0.50 from 0,1.5 to 0,2 through -1,1.5 turned 90",
                            "dimension 3.00 from 0,2 to 0,5 through -1,1.5 turned 90",
                            "dimension 3.20 from 0,5.2 to 0,2 through -1,1.5 turned 90"));
    EXPECT_EQ(CEntityPtr<AcDbText>(ids[0], AcDb::kForRead)->colorIndex(), 1);
    EXPECT_THAT(DrawLevelsOnWall(pipe, SchemeWall::kLower, 1 | 4),
                ElementsAre("text 97.00 at 1.2,-0.6 turned 0", arrow,
                            "dimension 3.00 from 0,-2 to 0,-5 through -1,1.5 turned 90"));
    EXPECT_THAT(DrawLevelsOnWall(pipe, SchemeWall::kLeft, 1 | 2),
                ElementsAre("text 97.00 at -2.9,1.7 turned 90", "polyline -4.4,1.5 -1.5,1.5 -2.7,0.3 -2.7,6.5",
                            "dimension 0.50 from -1.5,0 to -1,0 through -1,1 turned 0"));
    // On the side walls the foot is at x = 1 or -1 and levels are measured along x, so the top is
    // at 1 + 3.7 = 4.7.
    EXPECT_THAT(DrawLevelsOnWall(pipe, SchemeWall::kRight, 8),
                ElementsAre("dimension 3.20 from 4.7,0 to 1.5,0 through 1,1 turned 0"));

    const SectionPtr elsewhere = AddSection(L"elsewhere", AddNode(L"a", {0, 5, 0}), AddNode(L"b", {5, 5, 0}));
    SetValue(*elsewhere, L"LEVEL_LINE_0", 50.0);
    SetValue(*elsewhere, L"LEVEL_LINE_1", 97.0);
    EXPECT_THAT(DrawLevelsOnWall(elsewhere, SchemeWall::kUpper, 1),
                ElementsAre("text 97.00 at 1.2,3.4 turned 0", arrow))
        << "a section that does not start at the node is read at its end";

    // Each of these calls lacks one thing: a wall of that number, a flag, a section or a level.
    EXPECT_THAT(DrawLevelsOnWall(pipe, 4, 15), ElementsAre());
    EXPECT_THAT(DrawLevelsOnWall(pipe, SchemeWall::kRight, 0), ElementsAre());
    EXPECT_THAT(DrawLevelsOnWall(nullptr, SchemeWall::kRight, 15), ElementsAre());
    EXPECT_THAT(DrawLevelsOnWall(AddSection(L"no level", node, node), SchemeWall::kRight, 15), ElementsAre());
}

TEST_F(ManholeScheme, LevelTextsStayInMetresInADrawingOfMillimetres) {
    IManholeTypePlugin::DrawRoundWallLevels(node, AddInflow(L"in", {9, 0, 0}, 100.0), {}, 1.0, 0, 0.0, 0.0, 4000, 200,
                                            100000, 300, {}, {}, 1.0, {}, 1, 1.0, 1 | 2 | 4, ids);
    // The foot is at 100000 + 200 - 4000 + 300 = 96500, so the pipe at 100 m lies 3500 above it.
    // Positions are in millimetres, while the text and the dimensions show metres. The pipe is at
    // terrain level, and its depth of 0.00 is drawn all the same.
    EXPECT_THAT(Drawn(ids), ElementsAre("text 100.00 at 1.2,3501.4 turned 0", StartsWith("polyline"),
                                        StartsWith("dimension 3.50 from 0,0 to 0,3500 "),
                                        StartsWith("dimension 0.00 from 0,3500 to 0,3500 ")));
}

TEST(SchemeGeometry, TheWallsFollowTheOutflowAndACornerBelongsToTheWallBeforeIt) {
    const auto walls = [](int outflowWall) {
        std::vector<int> found;
        for (const double turn : {0.0, kQuarterTurn, kHalfTurn, -kQuarterTurn}) {
            found.push_back(WallAtTurn(turn, outflowWall));
        }
        return found;
    };
    // With growing turn the walls follow as 3, 0, 2, 1, and each row is this ring begun at the
    // outflow's wall. A pipe right at a corner goes to the wall that comes first in the ring.
    EXPECT_THAT(walls(3), ElementsAre(3, 0, 2, 1));
    EXPECT_THAT(walls(0), ElementsAre(0, 2, 1, 3));
    EXPECT_THAT(walls(1), ElementsAre(1, 3, 0, 2));
    EXPECT_THAT(walls(2), ElementsAre(2, 1, 3, 0));
    EXPECT_EQ(WallAtTurn(kQuarterTurn / 2, 3), SchemeWall::kRight);
    EXPECT_EQ(WallAtTurn(-kQuarterTurn / 2, 3), SchemeWall::kLower);
}

TEST_F(ManholeScheme, ThePipeSettingsAreGatheredForThePipeOperations) {
    const auto settings =
        MakeSettings({{L"ARROW_SIZE", L"50010.019"}, {L"MSMS_UNIT", L"50031"}, {L"MSMS_PIPE_OUT_LC", L"50035"}});
    const SchemePipeLook look = ReadSchemeSettings(DrawingSettings(settings.get())).pipes;
    EXPECT_EQ(look.arrowSize, 1.0);
    EXPECT_EQ(look.text.style, Database()->symbolId<AcDbTextStyleTable>(L"Standard"));
    // The value of MSMS_PIPE_OUT_LC arrives under another name, the one looked up here. The
    // linetype is not among the settings given and falls back to Continuous.
    EXPECT_EQ(look.crossPipe->GetInt(L"CROSSPIPE_LINECOLOR", 0, kHiddenValue), 5);
    EXPECT_EQ(look.crossPipe->FindProperty(L"CROSSPIPE_LINETYPE")->GetValue().GetString(), L"Continuous");
}

TEST_F(ManholeScheme, TheFlowArrowPointsAlongXAndLeavesThePointAtItsTail) {
    // DrawFlowArrow puts its id into a given slot, so the slots have to exist before the calls.
    ids.setLogicalLength(2);
    AcGePoint3d point(10, 0, 0);
    IManholeTypePlugin::DrawFlowArrow(ids[0], point, false, 4);
    IManholeTypePlugin::DrawFlowArrow(ids[1], point, true, 2);
    // The first arrow, 4 long, runs from 10 back to 6 and moves the point there; the second, 2
    // long, lies on the other side of that point, between 8 and 6.
    EXPECT_THAT(Drawn(ids), ElementsAre("polyline 10,0 8,0 6,0", "polyline 8,0 7,0 6,0"));
    std::pair<double, double> widths;
    CEntityPtr<AcDbPolyline>(ids[0], AcDb::kForRead)->getWidthsAt(0, widths.first, widths.second);
    EXPECT_EQ(widths, std::pair(0.0, 1.0));
}

TEST_F(ManholeScheme, AWallIsSplitWhereThePipePassesThrough) {
    // This handler's pipes are 8 mm high inside.
    CPipeManager::GetInstance()->RegisterHandler(L"ROUND", boost::make_shared<RoundPipeHandler>());
    StoreCatalog(kPipeCatalog, ItemXml(L"pipe", {{L"PIPE_TYPE", L"5005ROUND"}}));
    const SectionPtr section = AddInflow(L"in", {10, 0, 0}, 97.0);
    const auto split = [&](const AcGePoint3d& start, const AcGePoint3d& end, int upward) {
        return IManholeTypePlugin::DrawWallOpening(start, end, {}, L"in", upward, L"Continuous", 1, L"Continuous", 2,
                                                   0.5, 2.0, 100.0, node, ids);
    };
    EXPECT_EQ(split({1, -9, 0}, {1, 9, 0}, 1), 0);

    SetValue(*section, L"PIPE_REF", L"pipe");
    // This wall does not reach the pipe, which runs along y = 0.
    EXPECT_EQ(split({0, 1, 0}, {1, 6, 0}, 1), 0);
    EXPECT_EQ(split({1, -9, 0}, {1, 9, 0}, 1), 1);
    EXPECT_EQ(split({1, 9, 0}, {1, -9, 0}, 0), 1);
    // The 8 mm make an opening of 0.8. Each wall gives three lines: the piece from its start to
    // the opening, the piece beyond, and last the opening itself in its own colour. With the wall
    // turned round and `upward` 0 the opening lies at -5 instead of 5.
    ASSERT_THAT(Drawn(ids), ElementsAre("line 1,-9 1,5", "line 1,5.8 1,9", "line 1,5 1,5.8", "line 1,9 1,-4.2",
                                        "line 1,-5 1,-9", "line 1,-4.2 1,-5"));
    const CEntityPtr<AcDbEntity> opening(ids[2], AcDb::kForRead);
    EXPECT_EQ(opening->colorIndex(), 2);
    EXPECT_EQ(opening->linetypeScale(), 0.5);
}

}  // namespace
}  // namespace TevGis::Data
