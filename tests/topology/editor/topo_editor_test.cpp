/*
 * Checks the general services of the topology editor: update brackets, writing and removing lists
 * of values, loading the auxiliary topology when a pipe reference changes, and assigning layers by
 * kind. Values go through definitions taken from the shared definition object and land on a plain
 * section. The update brackets are static state, so the test that opens them also closes them.
 */
#include "topology/editor/topo_editor.h"

#include <gmock/gmock.h>

#include "foundation/cad/entity_ptr.h"
#include "tests/support/network_test.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {
namespace {

using Data::CDataBox;

class TopoEditorTest : public NetworkTest {
protected:
    CTopoEditor& editor = *CTopoEditor::GetInstance();
    const CEntityDataDefinitions& definitions = *CEntityDataDefinitions::GetInstance();
    CSection section;
};

TEST_F(TopoEditorTest, OnlyAnOuterBracketCallsTheDocumentAndBracketsDoNotCount) {
    // A nonzero argument marks a nested bracket, which neither opens the state nor regenerates the
    // drawing.
    CTopoEditor::BeginNetworkUpdate(1);
    CTopoEditor::BeginPointUpdate(1);
    EXPECT_FALSE(CTopoEditor::IsNetworkUpdateOpen() || CTopoEditor::IsPointUpdateOpen());
    EXPECT_EQ(Document()->regenCount(), 0);

    CTopoEditor::BeginNetworkUpdate(0);
    CTopoEditor::BeginNetworkUpdate(0);
    CTopoEditor::BeginPointUpdate(0);
    CTopoEditor::EndNetworkUpdate(1);
    CTopoEditor::EndPointUpdate(1);
    EXPECT_TRUE(CTopoEditor::IsNetworkUpdateOpen() && CTopoEditor::IsPointUpdateOpen());
    // One regeneration for each of the three calls with 0.
    EXPECT_EQ(Document()->regenCount(), 3);

    // One outer end closes the network update although it was begun twice, so callers can't rely
    // on nesting being counted.
    CTopoEditor::EndNetworkUpdate(0);
    CTopoEditor::EndPointUpdate(0);
    EXPECT_FALSE(CTopoEditor::IsNetworkUpdateOpen() || CTopoEditor::IsPointUpdateOpen());
}

TEST_F(TopoEditorTest, AFailureDoesNotStopTheRestOfAList) {
    const CDataBox pipe(L"P1");
    // An empty list counts as a failure when writing but as a success when removing.
    EXPECT_FALSE(editor.WriteEntityValues(kSectionEntity, &section, {}));
    EXPECT_FALSE(
        editor.WriteEntityValues(kSectionEntity, &section, {{nullptr, &pipe}, {definitions.GetPipeRef(), &pipe}}));
    EXPECT_EQ(section.GetPipeRefText(), L"P1");

    EXPECT_EQ(editor.RemoveEntityValues(kSectionEntity, {}, &section), 1);
    EXPECT_EQ(editor.RemoveEntityValues(kSectionEntity, {nullptr, definitions.GetPipeRef()}, &section), 0);
    EXPECT_EQ(section.GetPipeRefText(), L"");
}

// The notices themselves go nowhere, but looking for the intersection points loads the auxiliary topology.
TEST_F(TopoEditorTest, OnlyASectionsNewPipeConcernsItsIntersectionPoints) {
    // Gives the section an intersection point to look for; X itself names no point.
    section.AddIntersectionPointGuid(L"X");
    // The first write has the wrong entity kind and the second the wrong value, so neither loads
    // the auxiliary topology.
    EXPECT_TRUE(editor.WriteEntityValue(kNodeEntity, definitions.GetPipeRef(), &section, CDataBox(L"P1")));
    EXPECT_TRUE(editor.WriteEntityValue(kSectionEntity, definitions.GetLevelLine0(), &section, CDataBox(1.0)));
    EXPECT_EQ(Printed(), "");

    // Removing the pipe reference counts as a change just like writing one.
    EXPECT_TRUE(editor.RemoveEntityValue(kSectionEntity, definitions.GetPipeRef(), &section));
    EXPECT_THAT(Printed(), testing::HasSubstr("Loading AUX topology"));
    EXPECT_FALSE(IsWatchedValueName(L"pipe_ref"));
}

TEST_F(TopoEditorTest, AssignsTheLayerThatTheSystemHasForTheKind) {
    const NodePtr node = AddNode(L"N", {});
    const auto layerAfter = [&](int kind) {
        // The section was never drawn and stands first in the list, yet the node after it still
        // gets its layer.
        CTopoEditor::AssignKindLayer({&section, node.get()}, kind, nullptr);
        return CEntityPtr<AcDbEntity>(node->GetObjectId(), AcDb::kForRead)->layer();
    };
    EXPECT_EQ(layerAfter(LayerKind::kGeoPoint), L"0");

    UseSystems(
        LR"(<gisSystem id="1" active="1"><layers><layer reference="GEOPOINT" name="Geo"/></layers></gisSystem>)");
    System::CSystemManager::GetInstance()->GetCurrentSystem()->CreateMissingLayers();
    // Kinds for which the system names no layer run first, while the node is still on layer 0.
    for (const int kind : {0, LayerKind::kJunction, 6}) EXPECT_EQ(layerAfter(kind), L"0");
    EXPECT_EQ(layerAfter(LayerKind::kGeoPoint), L"Geo");
}

}  // namespace
}  // namespace TevGis::Topology
