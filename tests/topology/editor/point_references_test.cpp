/*
 * Checks how the topology editor finds the auxiliary points that refer to a node, and how it
 * previews those references as temporary lines. The fixture sets up two elevation points and three
 * additional points that name their ends by GUID. The index answers nothing until it is rebuilt,
 * so the first test asks before and after the rebuild.
 */
#include <gmock/gmock.h>

#include "host/editor/graphics.h"
#include "tests/support/network_test.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/point_kinds.h"

namespace TevGis::Topology {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointReferencesTest : public NetworkTest {
protected:
    static NodePtr AddCrossing(const CString& guid, const CString& from, const CString& to) {
        const NodePtr point = AddAuxPoint(guid, {}, NodeType::kAdditionalPoint);
        point->SetPointType(kCrossingPoint);
        point->SetEndPoint1Guid(from);
        point->SetEndPoint2Guid(to);
        return point;
    }

    static NodePtr AddProjection(const CString& guid, const CString& from, int nodeType = NodeType::kAdditionalPoint) {
        const NodePtr point = AddAuxPoint(guid, {1, 0, 0}, nodeType);
        point->SetPointType(kProjectedPoint);
        point->SetEndPointGuid(from);
        return point;
    }

    std::vector<NodePtr> PointsOf(const NodePtr& node) const {
        std::vector<NodePtr> points;
        editor.GetReferencingPoints(node, points);
        return points;
    }

    CTopoEditor& editor = *CTopoEditor::GetInstance();
    const NodePtr north = AddAuxPoint(L"N", {1, 5, 0}, NodeType::kElevationPoint);
    const NodePtr south = AddAuxPoint(L"S", {3, -5, 0}, NodeType::kElevationPoint);
    const NodePtr projection = AddProjection(L"P2", L"N");
    const NodePtr crossing = AddCrossing(L"P1", L"N", L"S");
    // The GUID "gone" names no node, so this reference can't be resolved.
    const NodePtr orphan = AddProjection(L"P3", L"gone");
};

TEST_F(PointReferencesTest, TheIndexListsAdditionalPointsByGuidUntilTheyAreRemoved) {
    // Refers to north like P2 does, but its node type keeps it out of the index.
    AddProjection(L"P4", L"N", NodeType::kBoreholePoint);
    EXPECT_THAT(PointsOf(north), IsEmpty());
    editor.RebuildPointReferences();
    // A second rebuild must not list a point twice.
    editor.RebuildPointReferences();
    EXPECT_THAT(PointsOf(north), ElementsAre(crossing, projection));
    // A null node collects the points whose end wasn't found.
    EXPECT_THAT(PointsOf({}), ElementsAre(orphan));

    // Removing a point that north doesn't hold changes nothing.
    editor.RemovePointReference(north, orphan);
    editor.RemovePointReference(north, crossing);
    EXPECT_THAT(PointsOf(north), ElementsAre(projection));

    std::vector<NodePtr> points{orphan};
    // Found points are appended and the result is the size of the whole vector: 1 for the orphan
    // alone, then 2 with P1, which south still lists.
    EXPECT_EQ(editor.GetReferencingPoints(crossing, points), 1);
    EXPECT_EQ(editor.GetReferencingPoints(south, points), 2);
}

TEST_F(PointReferencesTest, ThePreviewDrawsEachLineOnce) {
    const SectionPtr first = boost::make_shared<CSection>();
    const SectionPtr second = boost::make_shared<CSection>();
    for (const NodePtr& point : {projection, orphan}) first->AddAdditionalPoint(point);
    for (const NodePtr& point : {crossing, AddCrossing(L"P4", L"N", L"S"), AddCrossing(L"P5", L"N", L"gone")}) {
        second->AddAdditionalPoint(point);
    }
    editor.DrawSectionPointReferences({first, second}, 3);
    // P1 and P4 share the line from N to S, which is drawn once. The orphan and P5 each lack an
    // end and draw nothing.
    EXPECT_THAT(TemporaryVectors(),
                ElementsAre(TemporaryVector{{1, 5, 0}, {3, -5, 0}, 3, 1}, TemporaryVector{{1, 5, 0}, {1, 0, 0}, 3, 1}));
}

}  // namespace
}  // namespace TevGis::Topology
