/*
 * Checks what remains after points and drawing objects are erased: the lists of the parent
 * sections, the storage of auxiliary points and the entities themselves. Two sections share the
 * same end nodes, and one intersection point is in storage without being listed by either, so each
 * test first builds the links that it wants to see undone.
 */
#include "tests/support/editing_test.h"
#include "topology/entities/drawing_intersection_points.h"

namespace TevGis::Topology {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ErasingTest : public EditingTest {
protected:
    // Writes the list straight into the property, so a test can include duplicates and GUIDs that
    // belong to no point.
    static void ListPoints(CSection& section, std::initializer_list<const wchar_t*> guids) {
        CStringArray list;
        for (const wchar_t* guid : guids) list.Add(guid);
        section.SetPropertyValue(L"IP", Data::CDataBox(list));
    }

    const NodePtr start = AddNode(L"start", {0, 0, 0});
    const NodePtr end = AddNode(L"end", {8, 0, 0});
    const SectionPtr first = AddSection(L"first", start, end);
    const SectionPtr second = AddSection(L"second", start, end);
    const NodePtr point = AddAuxPoint(L"p", {4, 0, 0}, NodeType::kIntersectionPoint);
};

TEST_F(ErasingTest, OnlyTheFirstExactMentionLeavesEachParent) {
    // No section is called "missing"; that parent must be passed over without keeping the point in
    // the lists of the others.
    point->SetIpParents(L"missing", L"first");
    point->AddIpParent(L"second");
    // Only one of the two entries for p goes, the first, which leaves z, a, p. The "P" of the
    // second section differs in case and is not a match.
    ListPoints(*first, {L"z", L"p", L"a", L"p"});
    ListPoints(*second, {L"P"});

    editor.EraseAuxPoints({point});
    EXPECT_THAT(ListOf(*first, L"IP"), ElementsAre(L"z", L"a", L"p"));
    EXPECT_THAT(ListOf(*second, L"IP"), ElementsAre(L"P"));
    EXPECT_TRUE(point->GetObjectId().isErased());
    EXPECT_TRUE(CurrentAuxStorage().IsNodePositionFree(NodeType::kIntersectionPoint, point->GetPosition()));
}

TEST_F(ErasingTest, APointWhoseDrawingObjectIsGoneStillLeavesItsParentsAndTheStorage) {
    const CString handle = start->GetHandle();
    // The point is tied to both sections and to a drawing entity, for which the start node stands
    // in. Only the second section lists it, so erasing must not give the first an empty list.
    point->SetIpParents(L"first", L"second");
    point->SetIpParentHandles(handle.GetString());
    AddIntersectionPointToEntity(handle, point);
    second->AddIntersectionPoint(point);
    // Erasing the drawing object beforehand makes the call below meet a point whose object is
    // already gone.
    EXPECT_TRUE(editor.EraseDrawingObject(point));

    editor.EraseSectionsPoints({first, second});
    EXPECT_FALSE(first->FindProperty(L"IP"));
    EXPECT_THAT(ListOf(*second, L"IP"), IsEmpty());
    EXPECT_FALSE(EntityHasIntersectionPoints(handle));
    EXPECT_THAT(CurrentAuxStorage().GetNodeMap(), IsEmpty());
    EXPECT_THAT(CurrentAuxStorage().GetNodeByHandleMap(), IsEmpty());
}

TEST_F(ErasingTest, ADrawingObjectIsErasedOnceAndItsEntityStays) {
    EXPECT_TRUE(editor.EraseDrawingObject(first));
    // The second call finds the object erased and reports false, yet the network still returns the
    // section.
    EXPECT_FALSE(editor.EraseDrawingObject(first));
    EXPECT_EQ(FindNetworkSection(L"first"), first);
    EXPECT_FALSE(editor.EraseDrawingObject(NodePtr()));
    EXPECT_FALSE(editor.EraseDrawingObject(SectionPtr()));
}

}  // namespace
}  // namespace TevGis::Topology
