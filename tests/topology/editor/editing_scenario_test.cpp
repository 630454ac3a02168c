// Extends the example drawing's sewer, as a command would, from the first new manhole to the saved drawing.
#include <cmath>

#include "host/database/entities/line.h"
#include "host/os/unicode.h"
#include "tests/support/editing_test.h"
#include "topology/entities/drawing_intersection_points.h"

namespace TevGis::Topology {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The extension starts at the outfall MH5, runs 40 east to the middle manhole, and bends on to the last one, 80 further
// east, along an arc that passes 20 north of its chord.
class EditingScenarioTest : public EditingTest {
protected:
    // Follows from the chord of 80 and the rise of 20: (40 * 40 + 20 * 20) / (2 * 20) = 50.
    static constexpr double kArcRadius = 50.0;

    // In metres from the outfall.
    AcGePoint3d At(double east, double north, double height = 0.0) const {
        // Needs the outfall, so OpenTheNetwork has to run first. The height is added to the
        // outfall's own.
        return outfall->GetPosition() + AcGeVector3d(east, north, height);
    }

    static void ExpectDrawn(const CEntity& entity, const CString& layer) {
        EXPECT_EQ(LayerOf(entity), layer);
        EXPECT_EQ(ExtendedDataOf(entity), "1001=TG_GUID 1000=" + ToUtf8(entity.GetGuid()));
    }

    // The point must be found in the auxiliary storage both by GUID and by object id, as the very
    // same object and not an equal copy.
    static void ExpectPoint(const NodePtr& point, const CString& block, const CString& layer, const CString& label) {
        NodePtr stored;
        EXPECT_EQ(CurrentAuxStorage().FindNodeRef(point->GetGuid()), point);
        EXPECT_EQ(CurrentAuxStorage().FindNodeByObjectId(stored, point->GetObjectId()), point);
        EXPECT_EQ(BlockOf(*point), block);
        EXPECT_EQ(LabelOf(*point), label);
        ExpectDrawn(*point, layer);
    }

    void OpenTheNetwork() {
        OpenDrawing(SourcePath("examples/mill-lane.dxf"));
        CTopologyMultiStorage::GetInstance()->LoadStep(boost::make_shared<CString>(kNetworkTopologyName), L"opened");
        ASSERT_EQ(Network().GetNodeMap().size(), 5U);
        for (const auto& [guid, node] : Network().GetNodeMap()) {
            if (node->GetName() == L"MH5") outfall = node;
        }
        ASSERT_TRUE(outfall);
        EXPECT_FALSE(editor.CreateNode(At(0, 0), {}, Sewer()));
    }

    void AddNodesAndSections() {
        // The third point that shapes the arc: halfway along the chord from 40 to 120, and 20
        // north of it.
        const AcGePoint3d crown = At(80, 20);
        // Both manholes and both sections are created within one update, and the drawing is
        // expected to regenerate once for all of them.
        CTopoEditor::BeginNetworkUpdate(0);
        middle = CreateManhole(At(40, 0));
        last = CreateManhole(At(120, 0));
        straight = editor.CreateSection(outfall, middle, {}, Sewer(), L"S5");
        arc = editor.CreateSection(middle, last, {}, Sewer(), nullptr, nullptr, &crown);
        CTopoEditor::EndNetworkUpdate(0);

        EXPECT_EQ(Document()->regenCount(), 1);
        EXPECT_THAT((std::vector{middle->GetName(), last->GetName(), straight->GetName(), arc->GetName()}),
                    ElementsAre(L"0", L"1", L"S5", L"0"));
        // The arc bends to the left of its direction, which gives a negative radius.
        EXPECT_NEAR(arc->GetArcRadius(), -kArcRadius, kGeometryTolerance);
        for (const SectionPtr& section : {straight, arc}) {
            SectionPtr stored;
            EXPECT_EQ(FindNetworkSection(section->GetGuid()), section);
            EXPECT_EQ(Network().FindSectionByHandle(stored, section->GetHandle()), section);
            EXPECT_TRUE(middle->FindConnectedSection(section->GetGuid()));
            ExpectDrawn(*section, L"SEWER_PIPES_1");
        }
    }

    // The drawing's system lacks the layers of points, and gets them with the first borehole.
    void AddSurveyPoints() {
        const NodePtr borehole = editor.CreateBoreholePoint(At(60, -10), nullptr, L"BH 1");
        // South and north lie on either side of the arc, 10 below and 30 above its crown, so the
        // line between them crosses it once, at the crown.
        south = editor.CreateElevationPoint(At(80, 10), 108.0, 1);
        north = editor.CreateElevationPoint(At(80, 50), 112.0, 1);
        ASSERT_TRUE(borehole && south && north);
        ExpectPoint(borehole, L"Borehole", L"SEWER_BOREHOLES_1", L"BH 1");
        ExpectPoint(south, L"ElevationPoint", L"SEWER_ELEVATION_POINTS_1", L"108.00");
        EXPECT_EQ(south->GetName(), L"7063");
    }

    void AddPointsOnTheSections() {
        // The spot is projected square onto the straight section, 10 from the outfall, and its
        // height of 110.456 shows as 110.46 in the label.
        const NodePtr spot = editor.CreateElevationPoint(At(10, 7), 110.456, 1);
        const NodePtr projected = editor.CreateAdditionalPoint(straight, spot.get(), 1);
        const std::vector<NodePtr> crossings =
            editor.CreateIntersectionPoints(arc, south.get(), north.get(), 1, 0, nullptr, L"crown");
        ASSERT_TRUE(projected);
        ASSERT_EQ(crossings.size(), 1U);
        const NodePtr& crossing = crossings[0];

        ExpectPoint(projected, L"AdditionalPoint", L"SEWER_ADDITIONAL_POINTS_1", L"T1: 110.46");
        EXPECT_EQ(projected->GetName(), L"7062");
        EXPECT_EQ(projected->GetPointType(), kProjectedPoint);
        EXPECT_EQ(projected->GetEndPointGuid(), spot->GetGuid());
        EXPECT_EQ(projected->GetSystem(), Sewer());
        EXPECT_THAT(ListOf(*straight, L"AP"), ElementsAre(projected->GetGuid()));

        // The crossing lies 10 of the 40 from south to north, so its height is 108 + 4 * 10 / 40 =
        // 109.
        ExpectPoint(crossing, L"AdditionalPoint", L"SEWER_ADDITIONAL_POINTS_1", L"T1: 109.00");
        EXPECT_EQ(crossing->GetName(), L"crown");
        EXPECT_EQ(crossing->GetPointType(), kCrossingPoint);
        EXPECT_EQ(crossing->GetEndPoint1Guid(), south->GetGuid());
        EXPECT_EQ(crossing->GetEndPoint2Guid(), north->GetGuid());
        EXPECT_EQ(crossing->GetParentGuid(), arc->GetGuid());
    }

    // The connection sits on the straight section, 30 from the outfall, and becomes a side node.
    // The outfall now joins the old sewer to the new section, and the middle manhole joins both
    // new sections, so these two become pass-through nodes; the last one ends a single section and
    // keeps its manhole block.
    void AddAHouseConnection() {
        connection = CreateManhole(At(30, 0));
        editor.ConnectNodeToSection(straight, connection);
        editor.MarkSSNodes({connection});
        const std::vector nodes{outfall, middle, last};
        editor.UpdatePassThroughNodes(&nodes, Sewer());

        EXPECT_EQ(BlockOf(*connection), L"Connection");
        EXPECT_EQ(LayerOf(*connection), L"SEWER_SIDE_NODES_1");
        EXPECT_EQ(BlockOf(*outfall), L"PassThrough");
        EXPECT_EQ(LayerOf(*middle), L"SEWER_PASS_THROUGH_1");
        EXPECT_EQ(BlockOf(*last), L"Manhole");
    }

    // The terrain falls by 1 in 50, and the pipes lie 2 below it.
    void SpreadElevationsAndBuildTheProfile() {
        // An arc of radius R over a chord c is 2R * asin(c / 2R) long: 100 * asin(0.8) = 92.73.
        // With the 40 of the straight section the terrain falls 132.73 / 50 = 2.65, to about
        // 108.35 at the last manhole.
        const double arcLength = 2.0 * kArcRadius * std::asin(40.0 / kArcRadius);
        const double lowest = 111.0 - (40.0 + arcLength) / 50.0;
        editor.DistributeTerrainElevation({outfall, middle, last}, {straight, arc}, 111.0, lowest, 1);
        const int index = 1;
        for (const SectionPtr& section : {straight, arc}) {
            for (const NodePtr& node : {section->GetStartNodeRef(), section->GetEndNodeRef()}) {
                editor.SetSectionLevelAtNode(section, node, {}, LevelMode::kBelowTerrain, &index, 2.0, 1, 0.0, 0.0);
            }
        }

        AcGePoint3dArray terrain, level;
        EXPECT_EQ(CTopoEditor::BuildProfileLines({straight, arc}, terrain, level, 1), 2);
        // Nodes follow the slope: 111 - 30 / 50 = 110.4 at the connection and 111 - 40 / 50 =
        // 110.2 at the middle manhole. The points at 10 and at the crown keep their own 110.456
        // and 109, where the slope would give 110.8 and about 109.27.
        EXPECT_THAT(std::vector(terrain.begin(), terrain.end()),
                    ElementsAre(IsNear(At(0, 0, 111.0)), IsNear(At(10, 0, 110.456)), IsNear(At(30, 0, 110.4)),
                                IsNear(At(40, 0, 110.2)), IsNear(At(80, 20, 109.0)), IsNear(At(120, 0, lowest))));
        // The level line has only the three nodes at the ends of the sections; neither the house
        // connection nor the additional points enter it.
        EXPECT_THAT(std::vector(level.begin(), level.end()),
                    ElementsAre(IsNear(At(0, 0, 109.0)), IsNear(At(40, 0, 108.2)), IsNear(At(120, 0, lowest - 2.0))));
    }

    // A cable that is no part of the network crosses the straight section.
    void MarkACrossingAndEraseIt() {
        const CString cable = AddToModelSpace(new AcDbLine(At(20, -5), At(20, 5))).handle().ascii();
        const size_t points = CurrentAuxStorage().GetNodeMap().size();
        const auto mark = boost::make_shared<CNode>();
        mark->SetGuid(L"mark");
        mark->SetNodeType(NodeType::kIntersectionPoint);
        mark->SetPosition(At(20, 0));
        mark->SetIpParents(straight->GetGuid(), {});
        mark->SetIpParentHandles(cable.GetString());
        editor.CreateIntersectionPointSymbols({mark}, Sewer(), nullptr, 1);
        // The mark is entered in the storage, at the section and on the cable; erasing has to
        // clear all three.
        CurrentAuxStorage().AddNode(mark);
        straight->AddIntersectionPoint(mark);
        AddIntersectionPointToEntity(cable, mark);
        ExpectPoint(mark, L"IntersectionPoint", L"SEWER_INTERSECTIONS_1", L"");
        EXPECT_TRUE(EntityHasIntersectionPoints(cable));

        editor.EraseSectionsPoints({straight, arc});
        editor.EraseAuxPoints({north});
        EXPECT_TRUE(mark->GetObjectId().isErased() && north->GetObjectId().isErased());
        EXPECT_THAT(ListOf(*straight, L"IP"), IsEmpty());
        EXPECT_FALSE(EntityHasIntersectionPoints(cable));
        // One mark was added and two points were removed since the count, so the additional points
        // on the sections survive the erasing.
        EXPECT_EQ(CurrentAuxStorage().GetNodeMap().size(), points - 1);
    }

    void SaveAndReopen() {
        // Has to come before saving, so that the file carries the topology as well as the
        // entities.
        StoreNetwork();
        const CString path = SaveDrawing();
        EXPECT_TRUE(PassesDxfAudit(path));

        OpenDrawing(path);
        CTopologyMultiStorage::GetInstance()->LoadStep(boost::make_shared<CString>(kNetworkTopologyName), L"reopened");
        // Five from the example, plus the middle and last manholes and the connection; survey
        // points are kept in the auxiliary storage.
        EXPECT_EQ(Network().GetNodeMap().size(), 8U);
        const SectionPtr reread = FindNetworkSection(arc->GetGuid());
        // The fixture still holds the old arc, so a different object shows that the section was
        // loaded anew.
        ASSERT_TRUE(reread && reread != arc);
        ExpectDrawn(*reread, L"SEWER_PIPES_1");
        EXPECT_EQ(BlockOf(*reread->GetStartNodeRef()), L"PassThrough");
    }

    NodePtr outfall, middle, last, connection, south, north;
    SectionPtr straight, arc;
};

// The steps share one drawing and build on each other in this order. An ASSERT inside a step ends
// only that step, so the first four are wrapped to stop the test before later ones use pointers
// that were not set.
TEST_F(EditingScenarioTest, ASewerIsExtendedSurveyedAndProfiled) {
    ASSERT_NO_FATAL_FAILURE(OpenTheNetwork());
    ASSERT_NO_FATAL_FAILURE(AddNodesAndSections());
    ASSERT_NO_FATAL_FAILURE(AddSurveyPoints());
    ASSERT_NO_FATAL_FAILURE(AddPointsOnTheSections());
    AddAHouseConnection();
    SpreadElevationsAndBuildTheProfile();
    MarkACrossingAndEraseIt();
    SaveAndReopen();
}

}  // namespace
}  // namespace TevGis::Topology
