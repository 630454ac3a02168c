/*
 * Checks the block references that the editor creates for auxiliary points: their label, block,
 * layer and scale, and how the storage follows the new drawing object. The tests work on one
 * additional point and vary its values, its node type or the graphics settings. Creating a symbol
 * gives the point a new object id, so labels and layers are read from the point after each call.
 */
#include "data/config/module_configuration.h"
#include "data/config/topology.h"
#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/block_reference.h"
#include "tests/support/editing_test.h"

namespace TevGis::Topology {
namespace {

class PointSymbolsTest : public EditingTest {
protected:
    // The graphics belong to the shared configuration, so a change made through the returned
    // reference shows in the next symbol.
    static CNodeGfx& GraphicsOf(int nodeType) {
        CTopology::NodeGfxPtr graphics;
        return *CModuleConfiguration::GetInstance()->GetTopology(kLineTopology)->GetAuxNodeGfx(graphics, nodeType);
    }

    // The terrain index is a setting of the editor and must be set before the symbol is created,
    // because the label is composed then.
    CString NewLabel(int terrainIndex) {
        editor.SetTerrainIndex(terrainIndex);
        EXPECT_TRUE(editor.CreatePointSymbol(point, nullptr, nullptr));
        return LabelOf(*point);
    }

    const NodePtr point = AddAuxPoint(L"point", {3, 4, 0}, NodeType::kAdditionalPoint);
};

TEST_F(PointSymbolsTest, ALabelShowsTheChosenTerrainOrTheFirstOfNine) {
    constexpr int kAny = CTopoEditor::kAnyTerrainIndex;
    // Index 10 lies outside the nine that the open search covers, so it shows only when chosen
    // explicitly.
    point->WriteTerrainElevation(7.0, 10);
    EXPECT_EQ(NewLabel(kAny), L"");
    EXPECT_EQ(NewLabel(10), L"T10: 7.00");

    point->WriteTerrainElevation(123.456, 3);
    point->WriteTerrainElevation(-5.0, 5);
    EXPECT_EQ(NewLabel(kAny), L"T3: 123.46");
    EXPECT_EQ(NewLabel(4), L"");

    CNodeGfx& graphics = GraphicsOf(NodeType::kAdditionalPoint);
    graphics.SetThFrmt(L"#[TH]/[TH]# [N]");
    // Each # becomes the index 5 and each [TH] becomes -5.00, while [N] stays as it is: "5",
    // "-5.00/-5.00", "5", " [N]".
    EXPECT_EQ(NewLabel(5), L"5-5.00/-5.005 [N]");
    graphics.SetWriteTH(0);
    EXPECT_EQ(NewLabel(5), L"");

    graphics.SetWriteTH(1);
    // TH1 is present but null, so the search stops there and doesn't reach the value at index 3.
    point->SetPropertyValue(L"TH1", Data::CDataBox());
    EXPECT_EQ(NewLabel(kAny), L"") << "a null value still ends the search";
}

TEST_F(PointSymbolsTest, EachKindHasItsBlockAndLabelAndOtherNodesHaveNone) {
    point->SetName(L"P1");
    point->WriteTerrainElevation(9.0, 1);
    // With equal graphics, elevation points show 9.00 and intersection points show nothing, so the
    // difference comes from the node type.
    GraphicsOf(NodeType::kIntersectionPoint) = GraphicsOf(NodeType::kElevationPoint);
    const struct {
        int nodeType;
        const wchar_t* block;
        const wchar_t* label;
    } cases[] = {{NodeType::kBoreholePoint, L"Borehole", L"P1"},
                 {NodeType::kElevationPoint, L"ElevationPoint", L"9.00"},
                 {NodeType::kIntersectionPoint, L"ElevationPoint", L""}};
    for (const auto& [nodeType, block, label] : cases) {
        point->SetNodeType(nodeType);
        EXPECT_EQ(editor.CreatePointSymbol(point, nullptr, Sewer()), 1);
        EXPECT_EQ(BlockOf(*point), block);
        EXPECT_EQ(LabelOf(*point), label);
        // Creating a single symbol doesn't create the missing layer of the system, so the symbol
        // stays on layer 0.
        EXPECT_EQ(LayerOf(*point), L"0");
    }

    const size_t objects = ModelSpaceIds().size();
    point->SetNodeType(NodeType::kPlain);
    EXPECT_EQ(editor.CreatePointSymbol(point, nullptr, Sewer()), 0);
    // An empty list of points gives 0, as a plain node does, and adds no object.
    EXPECT_EQ(editor.CreateBoreholeSymbols({}, Sewer(), nullptr, 1), 0);
    EXPECT_EQ(ModelSpaceIds().size(), objects);
}

TEST_F(PointSymbolsTest, ANewSymbolTakesThePlaceOfTheOldInTheStorageButNotInTheDrawing) {
    // Kept before the call, which replaces the id held by the point.
    const AcDbObjectId old = point->GetObjectId();
    EXPECT_EQ(editor.CreateBoreholeSymbols({point}, nullptr, nullptr, 1), 1);

    const CTopologyStorage& storage = CurrentAuxStorage();
    EXPECT_THAT(storage.GetNodeByObjectIdMap(), testing::ElementsAre(testing::Pair(point->GetObjectId(), point)));
    EXPECT_THAT(storage.GetNodeByHandleMap(), testing::ElementsAre(testing::Pair(point->GetHandle(), point)));
    EXPECT_THAT(ModelSpaceIds(), testing::ElementsAre(old, point->GetObjectId()));

    const CEntityPtr<AcDbBlockReference> symbol(point->GetObjectId(), AcDb::kForRead);
    EXPECT_THAT(symbol->position(), IsAt(3, 4));
    EXPECT_EQ(symbol->scaleFactors().sx, 2.0);
}

TEST_F(PointSymbolsTest, AMissingLayerIsCreatedForEveryKindButAdditionalPoints) {
    editor.CreateAdditionalPointSymbols({point}, Sewer(), nullptr, 1);
    EXPECT_EQ(LayerOf(*point), L"0");

    editor.CreateIntersectionPointSymbols({point}, Sewer(), nullptr, 1);
    EXPECT_EQ(LayerOf(*point), L"SEWER_INTERSECTIONS_1");
    // The call for intersection points also created the layer for additional points, so the same
    // call that ended on layer 0 above now finds it.
    editor.CreateAdditionalPointSymbols({point}, Sewer(), nullptr, 1);
    EXPECT_EQ(LayerOf(*point), L"SEWER_ADDITIONAL_POINTS_1");

    EXPECT_EQ(editor.CreateElevationPointSymbols({point}, Road(), nullptr, 1), 1);
    EXPECT_EQ(LayerOf(*point), L"0") << "the template of an axis system has no such layer";
}

}  // namespace
}  // namespace TevGis::Topology
