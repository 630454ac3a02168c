/*
 * Checks how the topology editor turns a drawn curve into a virtual section, one that is not
 * entered in the network. The tests draw an entity, attach pipe data or elevation options to it,
 * and have Create pass its handle to the editor, which fills the section member. Levels and Ends
 * then read that section back. Where a curve has several pieces, or an elevation option applies,
 * the node given to CreateAt decides what the section gets.
 */
#include <optional>

#include <gmock/gmock.h>

#include "data/definitions/entity_values.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/extended_data.h"
#include "host/database/entities/circle.h"
#include "host/database/entities/line.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_3d.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/network_test.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"

namespace TevGis::Topology {
namespace {

using Data::CDataBox;
using testing::DoubleEq;
using testing::Each;
using testing::ElementsAre;
using testing::Optional;

class CurveSectionsTest : public NetworkTest {
protected:
    void Draw(AcDbEntity* entity) { curve = AddToModelSpace(entity); }

    // Without this data the editor returns false for a line, as the test with plain Draw shows.
    void DrawPipe(AcDbEntity* entity) {
        Draw(entity);
        Store(L"PIPE_REF", CDataBox(L"DN300"));
        Store(L"LLP_INTERNAL", CDataBox(LevelLinePosition::kAxis));
    }

    void Store(std::wstring_view id, const CDataBox& value) const {
        CEntityPtr<AcDbEntity> entity(curve, AcDb::kForWrite);
        ASSERT_TRUE(Data::SetObjectDataById(id, &entity, value));
    }

    void SetOption(int option, double offset) const {
        const CEntityPtr<AcDbEntity> entity(curve, AcDb::kForWrite);
        WriteXData(*entity, L"IAELEM_ELEV_OPTION", ResbufChain(acutBuildList(AcDb::kDxfXdInteger16, option)));
        WriteXData(*entity, L"IAELEM_OFFSET", ResbufChain(acutBuildList(AcDb::kDxfXdDist, offset)));
    }

    bool Create(const CNode* node = nullptr) {
        return CTopoEditor::GetInstance()->CreateVirtualSectionFromCurve(section, curve.handle().ascii(), node);
    }

    // Only the position changes: parents given to the point by SetIpParents stay for later calls.
    bool CreateAt(const AcGePoint3d& position) {
        point.SetPosition(position);
        return Create(&point);
    }

    std::vector<std::optional<double>> Levels() const {
        const CEntityDataDefinitions& definitions = *CEntityDataDefinitions::GetInstance();
        return {Data::ReadEntityReal(definitions.GetLevelLine0(), section.get()),
                Data::ReadEntityReal(definitions.GetLevelLine1(), section.get())};
    }

    std::vector<AcGePoint3d> Ends() const { return {section->GetStartPoint(), section->GetEndPoint()}; }

    AcDbObjectId curve;
    CNode point;
    SectionPtr section;
};

TEST_F(CurveSectionsTest, ALineGivesItsPipeDataItsHeightsAndItsEndsInPlan) {
    DrawPipe(new AcDbLine({1, 2, 10}, {4, 6, 9.5}));
    Store(L"ENTITY_NAME", CDataBox(L"Gas 7"));
    ASSERT_TRUE(Create());

    EXPECT_TRUE(section->IsVirtual());
    EXPECT_EQ(section->GetName(), L"Gas 7");
    EXPECT_EQ(section->GetPipeRefText(), L"DN300");
    EXPECT_EQ(section->GetIntValue(L"LLPOS", 0), LevelLinePosition::kAxis);
    EXPECT_THAT(Levels(), ElementsAre(10.0, 9.5));
    EXPECT_THAT(Ends(), ElementsAre(IsAt(1, 2), IsAt(4, 6)));
    EXPECT_TRUE(Network().GetSectionMap().empty());
}

TEST_F(CurveSectionsTest, OnlyAHandleThatNamesNoEntityMakesNoSection) {
    EXPECT_FALSE(Create());
    EXPECT_FALSE(section);

    Draw(new AcDbLine({0, 0, 10}, {5, 0, 9.5}));
    // False does not mean that there is no section: the editor has still filled one with a name
    // and levels.
    EXPECT_FALSE(Create()) << "no pipe data";
    EXPECT_EQ(section->GetName(), L"8137");
    EXPECT_THAT(Levels(), ElementsAre(10.0, 9.5));

    // A circle with pipe data fails even with a node on its rim; the section has the pipe
    // reference, but both ends are at the origin.
    DrawPipe(new AcDbCircle({}, AcGeVector3d::kZAxis, 2.0));
    EXPECT_FALSE(CreateAt({2, 0, 0}));
    EXPECT_EQ(section->GetPipeRefText(), L"DN300");
    EXPECT_THAT(Ends(), Each(IsAt(0, 0)));
}

TEST_F(CurveSectionsTest, TheNodeSelectsThePieceOfA3dPolylineInPlan) {
    DrawPipe(new AcDb3dPolyline(AcDb::k3dSimplePoly, {{0, 0, 10}, {10, 0, 9}, {10, 10, 7}}));
    // The node is 0.0009 from the second piece in plan and is accepted, while 0.0011 below is not.
    // Its height of 55 plays no part.
    ASSERT_TRUE(CreateAt({10.0009, 4, 55}));
    EXPECT_THAT(Ends(), ElementsAre(IsAt(10, 0), IsAt(10, 10)));
    EXPECT_THAT(Levels(), ElementsAre(9.0, 7.0));

    EXPECT_FALSE(CreateAt({10.0011, 4, 0}));
    EXPECT_FALSE(Create());

    DrawPipe(new AcDb3dPolyline(AcDb::k3dSimplePoly, {{5, 5, 10}, {5, 5, 8}, {15, 5, 7}}));
    // The first piece has no length in plan, so both pieces touch this node; the drop is the one
    // chosen.
    ASSERT_TRUE(CreateAt({5, 5, 0})) << "a vertical drop";
    EXPECT_THAT(Levels(), ElementsAre(10.0, 8.0));
    ASSERT_TRUE(CreateAt({9, 5, 0}));
    EXPECT_THAT(Levels(), ElementsAre(8.0, 7.0));
}

TEST_F(CurveSectionsTest, APieceOfALightPolylineIsStraightOrAnArc) {
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, {-3, 0});
    // A bulge b over a chord c gives the radius c * (1 + b * b) / (4 * b), here 2 * 1.25 / 2 =
    // 1.25, with the sign of the bulge. The arc's middle lies b * c / 2 = 0.5 off the chord, below
    // it for the positive bulge, hence the nodes at y = -0.5 and 0.5.
    polyline->addVertexAt(1, {0, 0}, 0.5);
    polyline->addVertexAt(2, {2, 0}, -0.5);
    polyline->addVertexAt(3, {4, 0});
    polyline->setElevation(8.0);
    DrawPipe(polyline);

    struct Case {
        AcGePoint3d node;
        double startX, endX, radius;
    };
    // The last two stand at the end of an arc, where they give no radius themselves.
    for (const Case& test :
         {Case{{-1, 0, 0}, -3, 0, 0.0}, Case{{1, -0.5, 3}, 0, 2, 1.25}, Case{{3, 0.5, 0}, 2, 4, -1.25},
          Case{{2, 0, 0}, 0, 2, 1.25}, Case{{4, 0, 0}, 2, 4, -1.25}}) {
        SCOPED_TRACE(test.node.x);
        ASSERT_TRUE(CreateAt(test.node));
        EXPECT_THAT(Ends(), ElementsAre(IsAt(test.startX, 0), IsAt(test.endX, 0)));
        EXPECT_EQ(section->isArc(), test.radius != 0.0);
        EXPECT_NEAR(section->GetArcRadius(), test.radius, kGeometryTolerance);
        EXPECT_THAT(Levels(), Each(Optional(DoubleEq(8.0))));
    }
}

// The terrain falls from 101 to 97 over 20, so it is 100 at x = 5. Option 1 takes the offset off,
// giving 100 - 1.2 = 98.8; option 2 gives 100 and leaves the offset unused. The line's own height
// of 3 is not used as a level.
TEST_F(CurveSectionsTest, AnElevationOptionTakesTheLevelFromTheCrossedSectionsTerrain) {
    const NodePtr start = AddNode(L"A", {0, 0, 0});
    const NodePtr end = AddNode(L"B", {20, 0, 0});
    start->WriteTerrainElevation(101.0, 1);
    end->WriteTerrainElevation(97.0, 1);
    AddSection(L"AB", start, end);
    DrawPipe(new AcDbLine({5, -5, 3}, {5, 5, 3}));
    SetOption(1, 1.2);

    EXPECT_TRUE(Create()) << "no node";
    EXPECT_THAT(Levels(), Each(std::nullopt));
    EXPECT_TRUE(CreateAt({5, 0, 0})) << "no parent";
    EXPECT_THAT(Levels(), Each(std::nullopt));

    point.SetIpParents(L"AB", {});
    // This node is on the drawn line but 3 away from AB, so no terrain can be taken; the section
    // is made all the same, without levels.
    EXPECT_TRUE(CreateAt({5, 3, 0})) << "off the parent";
    EXPECT_THAT(Levels(), Each(std::nullopt));
    EXPECT_TRUE(CreateAt({5, 0, 0}));
    EXPECT_THAT(Levels(), Each(Optional(DoubleEq(98.8))));

    SetOption(2, 1.2);
    EXPECT_TRUE(CreateAt({5, 0, 0}));
    EXPECT_THAT(Levels(), Each(Optional(DoubleEq(100.0))));
}

}  // namespace
}  // namespace TevGis::Topology
