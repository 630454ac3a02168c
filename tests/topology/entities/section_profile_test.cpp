#include <gmock/gmock.h>

#include "host/os/format.h"
#include "tests/support/network_test.h"
#include "topology/entities/node_type.h"

using namespace TevGis::Topology;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

// Ten metres from A, at terrain 100, to B, at terrain 90.
class SectionProfileTest : public NetworkTest {
protected:
    SectionProfileTest() {
        SetValue(*m_a, L"TERRAIN_ELEV_1", 100.0);
        SetValue(*m_b, L"TERRAIN_ELEV_1", 90.0);
    }

    NodePtr AddConnection(const CString& guid, const AcGePoint3d& position) {
        const NodePtr node = AddNode(guid, position);
        m_section->AddConnectionNode(node);
        return node;
    }

    NodePtr AddAdditional(const CString& guid, const AcGePoint3d& position) {
        const NodePtr point = AddAuxPoint(guid, position, NodeType::kAdditionalPoint);
        m_section->AddAdditionalPoint(point);
        return point;
    }

    double TerrainAt(double distance, const wchar_t* from = nullptr) const {
        double elevation = 0.0;
        EXPECT_EQ(m_section->InterpolateElevation(1, distance, &elevation, from), 1);
        return elevation;
    }

    NodePtr m_a = AddNode(L"A", {0, 0, 0});
    NodePtr m_b = AddNode(L"B", {10, 0, 0});
    SectionPtr m_section = AddSection(L"S", m_a, m_b);
};

}  // namespace

TEST_F(SectionProfileTest, PointsAreOrderedByDistanceAndTheFirstAtADistanceWins) {
    const NodePtr far = AddConnection(L"1", {7, 0, 0});
    const NodePtr near = AddConnection(L"2", {3, 0, 0});
    const NodePtr aside = AddAdditional(L"3", {3, 4, 0});
    AddConnection(L"4", {5, 0, 0});

    CSection::PointsWithDistances pairs{{1.0, far}};
    m_section->GetPointsWithDistances(pairs);
    EXPECT_THAT(pairs, ElementsAre(Pair(3.0, near), Pair(5.0, aside), Pair(7.0, far)));

    std::vector<NodePtr> points{near, nullptr, far};
    m_section->SortPointsByDistance(points, points, /*fromEnd=*/1);
    EXPECT_THAT(points, ElementsAre(far, near));
}

TEST_F(SectionProfileTest, TheTerrainRunsThroughThePointsThatHaveAnElevation) {
    const NodePtr inner = AddAdditional(L"1", {8, 0, 0});
    const NodePtr connection = AddConnection(L"2", {9, 0, 0});
    double lowest = -1.0, highest = -1.0;
    EXPECT_DOUBLE_EQ(TerrainAt(5), 95.0);
    EXPECT_FALSE(m_section->GetTerrainElevationRange(1, lowest, highest));

    SetValue(*inner, L"TERRAIN_ELEV_1", 94.0);
    EXPECT_DOUBLE_EQ(TerrainAt(5), 96.25);
    EXPECT_DOUBLE_EQ(TerrainAt(1, L"B"), 92.0);
    EXPECT_DOUBLE_EQ(TerrainAt(11), 88.0);
    EXPECT_DOUBLE_EQ(TerrainAt(-4), 103.0);

    SetValue(*connection, L"TERRAIN_ELEV_1", 97.0);
    CSection::Profile whole, additional;
    m_section->GetTerrainProfile(1, whole, L"B");
    m_section->GetInnerTerrainProfile(1, additional, nullptr, /*additionalPointsOnly=*/1);
    EXPECT_THAT(whole, ElementsAre(Pair(0, 90), Pair(1, 97), Pair(2, 94), Pair(10, 100)));
    EXPECT_THAT(additional, ElementsAre(Pair(8, 94)));
    ASSERT_TRUE(m_section->GetTerrainElevationRange(1, lowest, highest));
    EXPECT_THAT(std::pair(lowest, highest), Pair(94, 97));

    EXPECT_EQ(m_section->InterpolateElevation(2, 5, &lowest, nullptr), 0);
    Network().RemoveNode(m_b);
    EXPECT_EQ(m_section->InterpolateElevation(1, 5, &lowest, nullptr), 0);
}

TEST_F(SectionProfileTest, TheLevelLineIsCountedFromEitherEnd) {
    double level = 0.0, length = 0.0;
    SetValue(*m_section, L"LEVEL_LINE_0", 10.0);
    EXPECT_FALSE(m_section->InterpolateLevelLine(2.5, level, nullptr) || m_section->GetSlopeLength(length));

    SetValue(*m_section, L"LEVEL_LINE_1", 8.0);
    EXPECT_TRUE(m_section->InterpolateLevelLine(2.5, level, L"B"));
    EXPECT_EQ(level, 8.5);
    EXPECT_TRUE(m_section->InterpolateLevelLine(2.5, level, L""));
    EXPECT_EQ(level, 9.5);
    EXPECT_FALSE(m_section->InterpolateLevelLine(11, level, nullptr));
    EXPECT_TRUE(m_section->GetSlopeLength(length));
    EXPECT_DOUBLE_EQ(length, std::sqrt(104.0));

    m_b->SetPosition(m_a->GetPosition());
    EXPECT_TRUE(m_section->InterpolateLevelLine(0, level, L"B") && m_section->GetSlopeLength(length));
    EXPECT_EQ(level, 8.0);
    EXPECT_EQ(length, 0.0);
}

TEST_F(SectionProfileTest, AWalkPassesPlainJunctionsAndStopsAtManholes) {
    const NodePtr c = AddNode(L"C", {20, 0, 0});
    const SectionPtr second = AddSection(L"T", m_b, c);
    AddSection(L"U", c, AddNode(L"D", {30, 0, 0}));
    std::set<SectionPtr> run;
    second->CollectConnectedSections(run);
    EXPECT_TRUE(run.empty());
    EXPECT_FALSE(second->HasJunctionEnd());

    SetValue(*m_b, L"EQUIPMENT_TYPE", 0);
    SetValue(*c, L"EQUIPMENT_TYPE", 1);
    second->CollectConnectedSections(run);
    EXPECT_THAT(run, UnorderedElementsAre(m_section, second));
}

// Nodes name no linked sections in this network, so the linked walk finds none and the counts stay as they were.
TEST_F(SectionProfileTest, TheLinkedWalkFindsNothingBeyondTheSection) {
    AddSection(L"T", m_b, AddNode(L"C", {20, 0, 0}));
    std::vector<SectionPtr> linked = {m_section};
    m_section->CollectLinkedSections(linked);
    EXPECT_THAT(linked, IsEmpty());

    const CSection loose;
    for (const CSection* section : {static_cast<const CSection*>(m_section.get()), &loose}) {
        std::vector<boost::shared_ptr<CEntity>> entities = {m_a, m_b};
        EXPECT_EQ(section->CountLinkedAtStart(entities), 2);
        EXPECT_EQ(section->CountLinkedAtEnd(entities), 2);
        EXPECT_THAT(entities, ElementsAre(m_a, m_b));
        std::vector<boost::shared_ptr<CEntity>> none;
        EXPECT_EQ(section->CountLinkedAtStart(none) + section->CountLinkedAtEnd(none), 0);
    }
}

TEST_F(SectionProfileTest, AVeryLongRunDoesNotOverflowTheStack) {
    constexpr int kSections = 100'000;
    NodePtr last = m_b;
    for (int i = 1; i < kSections; ++i) {
        SetValue(*last, L"EQUIPMENT_TYPE", 0);
        const NodePtr next = AddNode(FormatText(L"N%d", i), {10.0 + i, 0, 0});
        AddSection(FormatText(L"S%d", i), std::exchange(last, next), next);
    }
    std::set<SectionPtr> run;
    m_section->CollectConnectedSections(run);
    EXPECT_EQ(std::ssize(run), kSections);
}
