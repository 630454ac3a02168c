/*
 * Checks the drawing side of nodes and sections: the curve or block that represents an entity, its
 * layer, and the equipment type that follows from the chosen graphics. The editor draws or redraws
 * from the entity's properties, and the tests then open the resulting object or ask for its layer
 * and block name. A system passed to the call comes first, before the one the entity names.
 */
#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/curve.h"
#include "tests/support/editing_test.h"
#include "topology/editor/graphics_choice.h"

namespace TevGis::Topology {
namespace {

using Data::CDataBox;
using testing::ElementsAre;

class NetworkDrawingTest : public EditingTest {
protected:
    // The body runs after the members below are initialised, so the layers are added once nodes
    // and section exist.
    NetworkDrawingTest() { CreateLayers(); }

    // The two ends of a new drawing object.
    std::vector<AcGePoint3d> Redraw(CGisSystem* system, int setLayer = 1) {
        EXPECT_EQ(editor.CreateSectionDrawing(section, system, setLayer), 1);
        std::vector<AcGePoint3d> ends(2);
        // The object id is fetched after the redraw, so the ends come from the new curve and not
        // from the positions of the nodes.
        const CEntityPtr<AcDbCurve> curve(section->GetObjectId(), AcDb::kForRead);
        curve->getStartPoint(ends[0]);
        curve->getEndPoint(ends[1]);
        return ends;
    }

    const NodePtr start = AddNode(L"start", {0, 0, 5});
    const NodePtr end = AddNode(L"end", {8, 0, 6});
    const SectionPtr section = AddSection(L"pipe", start, end);
};

TEST_F(NetworkDrawingTest, OnlyTheStraightSectionsOfAnAxisSystemKeepTheirHeights) {
    EXPECT_THAT(Redraw(nullptr), ElementsAre(IsAt(0, 0), IsAt(8, 0)));
    EXPECT_THAT(Redraw(Road()), ElementsAre(IsAt(0, 0, 5), IsAt(8, 0, 6)));

    section->SetKind(SectionKind::kArc);
    section->SetRadius(5.0);
    // An arc lies flat even in an axis system, so the heights 5 and 6 disappear.
    EXPECT_THAT(Redraw(Road()), ElementsAre(IsAt(0, 0), IsAt(8, 0)));
    // With chord 8 and radius 5 the centre is 3 from the chord and the arc rises 5 - 3 = 2. A
    // positive radius puts its middle at (4, -2), half the length from the start.
    EXPECT_NEAR(section->GetDistanceFromStart({4, -2, 0}), section->GetPlanLength() / 2.0, kGeometryTolerance);

    // After several redraws there must be one entry, under the latest handle; entries for the
    // replaced curves would make the map grow.
    EXPECT_THAT(Network().GetSectionByHandleMap(), ElementsAre(testing::Pair(section->GetHandle(), section)));
    // No curve exists for kind 3, so nothing is drawn and the result is 0.
    section->SetKind(3);
    EXPECT_EQ(editor.CreateSectionDrawing(section, Road(), 1), 0);
}

TEST_F(NetworkDrawingTest, ASectionGoesOnTheLayerOfTheGivenItsOwnOrTheCurrentSystem) {
    const auto layerWith = [&](CGisSystem* system, int setLayer = 1) {
        Redraw(system, setLayer);
        return LayerOf(*section);
    };
    EXPECT_EQ(layerWith(nullptr), L"SEWER_PIPES_1");
    // With setLayer 0 the system is not used for the layer, even though one is given.
    EXPECT_EQ(layerWith(Sewer(), 0), L"0");

    // The SS mark sends the section to the side pipes layer in the sewer system, but in the road
    // system, which it names itself, to the junctions layer.
    section->SetSSValue();
    section->SetPropertyValue(L"TG_ID_SYSTEM", CDataBox(2));
    EXPECT_EQ(layerWith(nullptr), L"ROAD_JUNCTIONS_2");
    EXPECT_EQ(layerWith(Sewer()), L"SEWER_SIDE_PIPES_1");

    // An own system that does not exist does not fall back on the current one; the section lands
    // on layer 0.
    section->SetPropertyValue(L"TG_ID_SYSTEM", CDataBox(9));
    EXPECT_EQ(layerWith(nullptr), L"0");
}

TEST_F(NetworkDrawingTest, OnlyPlainNodesWithTwoSectionsBecomePassThroughNodes) {
    const std::vector nodes{CreateManhole({0, 9, 0}), CreateManhole({4, 9, 0}), CreateManhole({8, 9, 0})};
    editor.CreateSection(nodes[0], nodes[1], {}, Sewer());
    // This leaves the three nodes with one, two and three sections, so the middle one alone
    // qualifies. Start and end also have two sections each, but they are not in the list.
    for (const NodePtr& other : {nodes[1], start, end}) editor.CreateSection(other, nodes[2], {}, Sewer());

    editor.UpdatePassThroughNodes(nullptr, Sewer());
    editor.UpdatePassThroughNodes(&nodes, Sewer());
    EXPECT_EQ(nodes[1]->GetNodeType(), NodeType::kPassThrough);
    EXPECT_EQ(BlockOf(*nodes[1]), L"PassThrough");
    EXPECT_EQ(LayerOf(*nodes[1]), L"SEWER_PASS_THROUGH_1");
    for (const NodePtr& node : {nodes[0], nodes[2]}) {
        EXPECT_EQ(node->GetNodeType(), NodeType::kPlain);
        EXPECT_EQ(BlockOf(*node), L"Manhole");
    }
}

TEST_F(NetworkDrawingTest, OnlyGraphicsThatTheEditorChoosesBecomeTheEquipmentType) {
    const NodePtr node = CreateManhole({4, 9, 0});
    // Graphics passed by the caller change the block but not the stored type, which stays 1.
    EXPECT_EQ(editor.UpdateNodeSymbol(node, ConnectionNodeGraphics(*Sewer()), nullptr, 0), 1);
    EXPECT_EQ(BlockOf(*node), L"Connection");
    EXPECT_EQ(node->GetEquipmentType(), 1);
    EXPECT_EQ(LayerOf(*node), L"0");

    // Type 99 matches no graphics, so the editor takes the first and stores its type, 1.
    node->SetPropertyValue(L"EQT", CDataBox(99));
    EXPECT_EQ(editor.UpdateNodeSymbol(node, nullptr, nullptr, 1), 1);
    EXPECT_EQ(BlockOf(*node), L"Manhole");
    EXPECT_EQ(node->GetEquipmentType(), 1);
    EXPECT_EQ(LayerOf(*node), L"SEWER_MANHOLES_1");

    node->SetCsValue(L"pipe");
    EXPECT_EQ(editor.UpdateNodeSymbol(node, nullptr, Road(), 1), 0) << "an axis has no graphics for connections";
    // Here the editor picks the connection graphics itself, because the node has a Cs value, and
    // therefore type 2 is stored along with the new block.
    editor.MarkSSNodes({node});
    EXPECT_EQ(BlockOf(*node), L"Connection");
    EXPECT_EQ(node->GetEquipmentType(), 2);
    EXPECT_EQ(LayerOf(*node), L"SEWER_SIDE_NODES_1");
}

TEST_F(NetworkDrawingTest, ANodeNeedsASystemAndABlockReference) {
    // A node fresh from CreateNode has no block reference yet, and start is not drawn as one
    // either. Without a block there is nothing to update, and the rotation reads as 0.
    EXPECT_EQ(editor.UpdateNodeSymbol(editor.CreateNode({4, 9, 0}, {}, Sewer()), nullptr, nullptr, 1), 0);
    EXPECT_EQ(editor.UpdateNodeSymbol(start, nullptr, Sewer(), 1), 0);
    EXPECT_EQ(editor.GetNodeSymbolRotation(start), 0.0);

    const NodePtr node = CreateManhole({4, 9, 0});
    CEntityPtr<AcDbBlockReference>(node->GetObjectId(), AcDb::kForWrite)->setRotation(1.5);
    EXPECT_EQ(editor.GetNodeSymbolRotation(node), 1.5);
    // The current system does not step in for a node that has lost its own; the update is refused.
    node->RemoveProperty(L"TG_ID_SYSTEM");
    EXPECT_EQ(editor.UpdateNodeSymbol(node, nullptr, nullptr, 1), 0);
}

}  // namespace
}  // namespace TevGis::Topology
