/*
 * Checks the points that the editor derives from a section: the foot of a projection, the
 * crossings with the line between two surveyed nodes, and free borehole and elevation points. A
 * derived point takes its terrain elevation from the source nodes, carried over for a projection
 * and interpolated for a crossing, and is then stored and, for projections, listed by its section.
 * Whether the system is an axis system decides how ends are treated and which elevation is read.
 * The two fixture sections share their nodes, so a straight line and an arc can be tried with the
 * same coordinates.
 */
#include <cmath>

#include "data/config/node_gfx.h"
#include "tests/support/editing_test.h"

namespace TevGis::Topology {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNan;
using testing::UnorderedElementsAre;

// Both sections run from (0, 0) to (8, 0); the arc passes (4, 2) and has its centre at (4, -3).
class PointCreationTest : public EditingTest {
protected:
    // The source has elevation 50, so a value of 50 on a point or node shows that the projection
    // passed it on.
    NodePtr Project(const SectionPtr& section, const AcGePoint3d& from, CGisSystem* system = nullptr) {
        return editor.CreateAdditionalPoint(section, Surveyed(L"source", from, 50.0).get(), 1, system);
    }

    // The points with their terrain elevations as heights. The line rises from 10 at a to 20 at b.
    std::vector<AcGePoint3d> Crossings(const SectionPtr& section, const AcGePoint3d& a, const AcGePoint3d& b,
                                       int allowOutside) {
        std::vector<AcGePoint3d> found;
        for (const NodePtr& point : editor.CreateIntersectionPoints(section, Surveyed(L"a", a, 10.0).get(),
                                                                    Surveyed(L"b", b, 20.0).get(), 1, allowOutside)) {
            // Replaces the height of the position with the interpolated elevation, so one matcher
            // checks both place and elevation.
            found.push_back(AtHeight(InPlan(point->GetPosition()), TerrainOf(point)));
        }
        return found;
    }

    const NodePtr start = AddNode(L"start", {0, 0, 0});
    const NodePtr end = AddNode(L"end", {8, 0, 0});
    const SectionPtr straight = AddSection(L"straight", start, end);
    const SectionPtr arc = AddSection(L"arc", start, end, -5.0);
};

TEST_F(PointCreationTest, AProjectionFallsInsideAtAnEndOrOffTheSection) {
    // A chord of 8 cannot belong to a circle of radius 1. The section is then projected onto as if
    // it were straight.
    const SectionPtr centreless = AddSection(L"centreless", start, end, 1.0);
    // The value stays in the output when the point projects off the section, so callers must look
    // at the result before using it.
    const AcGePoint3d untouched(-7, -7, -7);
    // A straight section accepts feet near its ends only while system 2 is current, within 0.0001:
    // 8.00009 passes and 8.0002 does not. The foot is not moved onto the node and keeps the height
    // 9 of the point. For the arc, (10, 5) is (6, 8) from the centre, a distance of 10; halved to
    // the radius 5 this is (3, 4), giving (7, 1). From (20, -3) the ray meets the circle beyond
    // the arc, so the end (8, 0) is taken.
    const struct {
        const SectionPtr& section;
        int currentSystem;
        AcGePoint3d point;
        int result;
        AcGePoint3d foot;
    } cases[] = {
        {straight, 1, {3, 5, 9}, Projection::kInside, {3, 0, 9}},
        {straight, 1, {0.00005, 5, 9}, Projection::kOffSection, untouched},
        {straight, 2, {0.00005, 5, 9}, Projection::kAtEnd, {0.00005, 0, 9}},
        {straight, 2, {8.00009, 5, 9}, Projection::kAtEnd, {8.00009, 0, 9}},
        {straight, 2, {8.0002, 5, 9}, Projection::kOffSection, untouched},
        {arc, 1, {10, 5, 9}, Projection::kInside, {7, 1, 9}},
        {arc, 1, {20, -3, 9}, Projection::kAtEnd, {8, 0, 9}},
        {centreless, 1, {3, 5, 9}, Projection::kInside, {3, 0, 9}},
    };
    for (const auto& [section, currentSystem, point, result, foot] : cases) {
        SCOPED_TRACE(testing::PrintToString(section->GetGuid()) + testing::PrintToString(point));
        Systems().SetCurrentSystem(currentSystem);
        AcGePoint3d out = untouched;
        EXPECT_EQ(CTopoEditor::ProjectOntoSectionAxis(section.get(), point, out), result);
        EXPECT_THAT(out, IsNear(foot));
    }
}

TEST_F(PointCreationTest, AProjectionAtAnEndGivesTheElevationToTheNodeOfAnAxisSystemOnly) {
    // Neither call yields a point: the first foot is off the section in the sewer system, and the
    // second falls on the end of the arc, where the start node must not receive the elevation.
    EXPECT_FALSE(Project(straight, {0.00005, 5, 0}));
    EXPECT_FALSE(Project(arc, {-9, -3, 0}));
    EXPECT_THAT(TerrainOf(start), IsNan());

    // With an axis system the elevation goes to the node at that end, yet the result is still
    // null. A null result therefore does not mean that nothing changed.
    EXPECT_FALSE(Project(arc, {20, -3, 0}, Road()));
    EXPECT_EQ(TerrainOf(end), 50.0);
    EXPECT_THAT(TerrainOf(start), IsNan());

    Systems().SetCurrentSystem(2);
    EXPECT_FALSE(Project(straight, {0.00005, 5, 0}));
    EXPECT_EQ(TerrainOf(start), 50.0);
    EXPECT_THAT(CurrentAuxStorage().GetNodeMap(), IsEmpty());
}

TEST_F(PointCreationTest, AnAxisSystemReadsTheFirstElevationAndWritesTheOneAskedFor) {
    const NodePtr a = Surveyed(L"a", {2, -1, 0}, 10.0), b = Surveyed(L"b", {2, 1, 0}, 20.0);
    // Index 3 has no value on the source, and outside an axis system that index is read as well as
    // written, so no point is made.
    EXPECT_FALSE(editor.CreateAdditionalPoint(straight, a.get(), 3, Sewer()));
    EXPECT_EQ(editor.GetTerrainIndex(), CTopoEditor::kAnyTerrainIndex);
    // The axis system reads the 10 from the first elevation and writes it to the third.
    EXPECT_EQ(TerrainOf(editor.CreateAdditionalPoint(straight, a.get(), 3, Road()), 3), 10.0);

    // A crossing treats the missing elevations as 0 instead of refusing. With the axis system the
    // line crosses halfway between 10 and 20, hence 15.
    EXPECT_EQ(TerrainOf(editor.CreateIntersectionPoints(straight, a.get(), b.get(), 3, 0, Sewer()).at(0), 3), 0.0);
    EXPECT_EQ(TerrainOf(editor.CreateIntersectionPoints(straight, a.get(), b.get(), 3, 0, Road()).at(0), 3), 15.0);
}

TEST_F(PointCreationTest, ALineCrossesAStraightSectionOnlyWithinIt) {
    EXPECT_THAT(Crossings(straight, {1, -1, 0}, {3, 1, 0}, 0), ElementsAre(IsAt(2, 0, 15)));
    // The line counts its far node b but not its near node a, as the next case shows.
    EXPECT_THAT(Crossings(straight, {2, -1, 0}, {2, 0, 0}, 0), ElementsAre(IsAt(2, 0, 20)));
    EXPECT_THAT(Crossings(straight, {2, 0, 0}, {2, 1, 0}, 1), IsEmpty()) << "at a itself";
    // The last argument widens the line beyond its two nodes, not the section: x = 9 lies past the
    // end at 8 and stays without a crossing.
    EXPECT_THAT(Crossings(straight, {9, -1, 0}, {9, 1, 0}, 1), IsEmpty()) << "beyond the section";
    EXPECT_THAT(Crossings(straight, {1, 1, 0}, {3, 1, 0}, 1), IsEmpty()) << "parallel";
}

TEST_F(PointCreationTest, ACrossingOutsideTheTwoNodesStandsOnTheSectionWithAnExtrapolatedElevation) {
    EXPECT_THAT(Crossings(straight, {2, 3, 0}, {2, 1, 0}, 0), IsEmpty());
    // From y = 3 to y = 1 the line falls by 2, and the section at y = 0 is reached after 1.5 times
    // that way: 10 + 1.5 * 10 = 25. In the opposite direction below it lies half a length before
    // a: 10 - 5 = 5.
    EXPECT_THAT(Crossings(straight, {2, 3, 0}, {2, 1, 0}, 1), ElementsAre(IsAt(2, 0, 25)));
    EXPECT_THAT(Crossings(straight, {2, 1, 0}, {2, 3, 0}, 0), IsEmpty());
    EXPECT_THAT(Crossings(straight, {2, 1, 0}, {2, 3, 0}, 1), ElementsAre(IsAt(2, 0, 5)));

    // At y = 1 the arc is 4 above its centre, so x is 4 - 3 = 1 and 4 + 3 = 7. These are 0.2 and
    // 0.8 along the line from -1 to 9, giving 12 and 18. The order of the two points is left open.
    EXPECT_THAT(Crossings(arc, {-1, 1, 0}, {9, 1, 0}, 0), UnorderedElementsAre(IsAt(1, 1, 12), IsAt(7, 1, 18)));
    EXPECT_THAT(Crossings(arc, {4, 1, 0}, {9, 1, 0}, 0), ElementsAre(IsAt(7, 1, 16)));
    // Between x = 4 and 9 the crossing at 7 is 0.6 along, hence 16. The one at 1 lies 0.6 before
    // a, hence 10 - 6 = 4, and appears only when outside crossings are allowed.
    EXPECT_THAT(Crossings(arc, {4, 1, 0}, {9, 1, 0}, 1), UnorderedElementsAre(IsAt(1, 1, 4), IsAt(7, 1, 16)));
}

TEST_F(PointCreationTest, NodesThatCoincideInPlanSpanNoLine) {
    // The nodes differ in height alone, so there is no direction in plan and no length to divide
    // by. On the arc this holds even though the nodes stand exactly on it.
    EXPECT_THAT(Crossings(straight, {2, 1, 0}, {2, 1, 5}, 1), IsEmpty());
    EXPECT_THAT(Crossings(arc, {4, 2, 0}, {4, 2, 5}, 1), IsEmpty());
    AcGePoint3d out;
    // Without a length the first point is returned as it is, with height 3.
    EXPECT_THAT(CTopoEditor::InterpolateAlongSegment({2, 1, 3}, {2, 1, 5}, {2, 0}, out), IsAt(2, 1, 3));
}

TEST_F(PointCreationTest, APointWithoutASymbolIsNeitherStoredNorListed) {
    CNodeGfx missing;
    missing.SetBlockNameM(L"NoSuchSymbol");
    const NodePtr a = Surveyed(L"a", {2, -1, 0}, 10.0), b = Surveyed(L"b", {2, 1, 0}, 20.0);
    // This point is drawn normally and serves as the reference: after the refusals, list and
    // storage must hold it and nothing else.
    const NodePtr kept = Project(straight, {5, 5, 0});

    EXPECT_FALSE(editor.CreateAdditionalPoint(straight, a.get(), 1, nullptr, nullptr, &missing));
    EXPECT_THAT(editor.CreateIntersectionPoints(straight, a.get(), b.get(), 1, 0, nullptr, nullptr, &missing),
                IsEmpty());
    EXPECT_FALSE(editor.CreateBoreholePoint({}, nullptr, L"B", &missing));
    EXPECT_FALSE(editor.CreateElevationPoint({}, 1.0, 1, nullptr, &missing));

    EXPECT_THAT(ListOf(*straight, L"AP"), ElementsAre(kept->GetGuid()));
    EXPECT_EQ(CurrentAuxStorage().GetNodeMap().size(), 1U);
    // The index is back at its neutral value after the successful projection as well as after the
    // refused calls.
    EXPECT_EQ(editor.GetTerrainIndex(), CTopoEditor::kAnyTerrainIndex);
}

TEST_F(PointCreationTest, APositionHoldsOneBoreholeAndOneElevationPoint) {
    const NodePtr borehole = editor.CreateBoreholePoint({1, 2, 3}, nullptr, nullptr, nullptr, L"bore");
    // Different types may share a position, so the elevation point succeeds where the borehole
    // already stands.
    const NodePtr elevation = editor.CreateElevationPoint({1, 2, 3}, 99.0, 2, nullptr, nullptr, L"spot");
    for (const NodePtr& point : {borehole, elevation}) {
        ASSERT_TRUE(point);
        EXPECT_TRUE(point->MatchesNodeType());
        EXPECT_THAT(point->GetPosition(), IsAt(1, 2, 0));
        EXPECT_FALSE(point->GetSystem());
    }
    EXPECT_EQ(CurrentAuxStorage().FindNodeRef(L"bore"), borehole);
    EXPECT_EQ(CurrentAuxStorage().FindNodeRef(L"spot"), elevation);
    EXPECT_EQ(borehole->GetName(), L"");

    // Height does not make a position new: it is dropped on creation, so z = 7 still meets the
    // points at (1, 2).
    EXPECT_FALSE(editor.CreateBoreholePoint({1, 2, 7}, nullptr, L"again"));
    EXPECT_FALSE(editor.CreateElevationPoint({1, 2, 7}, 98.0, 1));
}

TEST_F(PointCreationTest, NoPointIsMadeWithoutASystemASectionOrANode) {
    // These refusals are checked while the fixture's systems are still in place, so the missing
    // section or node is the sole cause.
    EXPECT_FALSE(Project({}, {3, 5, 0}));
    EXPECT_FALSE(editor.CreateAdditionalPoint(straight, nullptr, 1));
    EXPECT_THAT(editor.CreateIntersectionPoints(straight, start.get(), nullptr, 1, 1), IsEmpty());

    UseSystems(L"");
    EXPECT_FALSE(Project(straight, {3, 5, 0}));
    EXPECT_THAT(Crossings(straight, {1, -1, 0}, {3, 1, 0}, 0), IsEmpty());
    EXPECT_FALSE(editor.CreateBoreholePoint({}, nullptr, L"B"));
    EXPECT_FALSE(editor.CreateElevationPoint({}, 1.0, 1));
}

TEST_F(PointCreationTest, EndPointsMatchInPlanWithinToleranceAndCoordinatesExactly) {
    // Raises the node far above the section to show that its height plays no part in the match.
    end->GetPosition().z = 40.0;
    // The tolerance lies at 0.001: an offset of 0.0009 still counts as the end, 0.0011 no longer
    // does.
    EXPECT_TRUE(editor.IsSectionEndPoint(straight, 0.0, 0.0009));
    EXPECT_TRUE(editor.IsSectionEndPoint(straight, 8.0009, 0.0));
    EXPECT_FALSE(editor.IsSectionEndPoint(straight, 8.0011, 0.0));

    EXPECT_TRUE(editor.IsXCoordinateUnused({}, 1.0));
    EXPECT_FALSE(editor.IsXCoordinateUnused({{0, 0, 0}, {1, 5, 5}}, 1.0));
    // The next double after 1.0 already counts as unused, so coordinates that differ by rounding
    // alone are not seen as equal.
    EXPECT_TRUE(editor.IsXCoordinateUnused({{1, 5, 5}}, std::nextafter(1.0, 2.0)));
}

}  // namespace
}  // namespace TevGis::Topology
