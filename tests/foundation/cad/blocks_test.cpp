/*
 * Exercises block definitions and their references: importing from a saved drawing, listing,
 * building from entities, scaling through a passing block, and reading, moving and exploding
 * references. Results are judged by what the drawing shows afterwards, such as extents, the
 * entities in a space and the block names left behind. The attribute tests start from one
 * reference that stays open for write, so they also depend on which attributes are open at the
 * time of a call.
 */
#include "foundation/cad/block_definitions.h"
#include "foundation/cad/block_import.h"
#include "foundation/cad/block_references.h"
#include "foundation/cad/current_space.h"
#include "foundation/cad/sub_entities.h"
#include "host/database/entities/attribute.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/ellipse.h"
#include "host/database/entities/line.h"
#include "host/database/entities/polyline_3d.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;

// The definition sits at (1, 0) in the block, so its attribute appears one unit from the insertion
// point. A constant definition keeps its text in the block and gives references no attribute of
// their own.
AcDbAttributeDefinition* NewDefinition(std::wstring_view tag, bool constant = false) {
    auto* definition = new AcDbAttributeDefinition({1, 0, 0}, L"", tag);
    definition->setConstant(constant);
    return definition;
}

class Blocks : public EntityTest {
protected:
    static CStringArray BlockNames(bool withAttributesOnly = false) {
        CStringArray names;
        ListBlockNames(names, withAttributesOnly);
        return names;
    }

    // At (10, 0), with the attributes NAME = "a", LEVEL = "b" and NAME = "c" one unit to its right.
    static CEntityPtr<AcDbBlockReference> LabelledReference() {
        // The tag NAME occurs twice on purpose: it shows whether a lookup takes the first match or
        // the last.
        const AcDbObjectId blockId =
            DefineBlock(L"Node", {NewDefinition(L"NAME"), NewDefinition(L"LEVEL"), NewDefinition(L"NAME")});
        return Open<AcDbBlockReference>(AddReference(blockId, {10, 0, 0}, {L"a", L"b", L"c"}), AcDb::kForWrite);
    }
};

// The content is saved and a new drawing started before anything is imported, so what the
// references show can come from the file alone.
TEST_F(Blocks, AreImportedFromADrawingOrOneOfItsBlocks) {
    AddCircle({}, 3);
    DefineBlock(L"Inner", {new AcDbLine({}, {1, 2, 0})});
    const CString path = SaveDrawing();
    NewDrawing();

    const AcDbObjectId wholeId = ImportBlockFromDrawing(L"Whole", path);
    EXPECT_THAT(BoxOf(AddReference(wholeId, {})), Spans({-3, -3, 0}, {3, 3, 0}));
    const AcDbObjectId partId = ImportNamedBlockFromDrawing(L"Renamed", L"Inner", path);
    EXPECT_EQ(GetBlockName(partId), L"Renamed");
    EXPECT_THAT(BoxOf(AddReference(partId, {})), Spans({}, {1, 2, 0}));

    // The name Whole is already defined here, so its id is returned and the missing file goes
    // unreported.
    EXPECT_EQ(ImportBlockFromDrawing(L"Whole", L"missing.dwg"), wholeId);
    // A block name that the file lacks gives the null id without a message, as the empty output
    // below confirms.
    EXPECT_TRUE(ImportNamedBlockFromDrawing(L"Other", L"NoSuchBlock", path).isNull());
    EXPECT_EQ(Printed(), "");

    EXPECT_TRUE(ImportBlockFromDrawing(L"Other", L"missing.dwg").isNull());
    // A file that cannot be read is reported to the user, with the status as a number at the end
    // of the text.
    EXPECT_EQ(Printed(), "\nError inserting\n Block name: Other\n File name: missing.dwg\n ErrorStatus: " +
                             std::to_string(Acad::eFileNotFound));
}

TEST_F(Blocks, AreListedAndTellTheirVariableTags) {
    const AcDbObjectId plainId = DefineBlock(L"Plain", {new AcDbLine});
    // A is constant and B is not, which separates the lookups below.
    const AcDbObjectId taggedId = DefineBlock(L"Tagged", {NewDefinition(L"A", true), NewDefinition(L"B")});
    EXPECT_THAT(BlockNames(), ElementsAre(L"Plain", L"Tagged"));
    EXPECT_THAT(BlockNames(true), ElementsAre(L"Tagged"));
    // Block names are matched without regard to case.
    EXPECT_EQ(FindBlockWithAttributes(L"TAGGED"), taggedId);
    EXPECT_TRUE(FindBlockWithAttributes(GetBlockName(plainId)).isNull());

    CStringArray tags = {L"old"};
    EXPECT_EQ(GetAttributeDefinitionTagsByBlockName(L"Plain", tags), 0);
    // By name the answer is 2 for this block, while by id it is 1 and the array holds just the
    // variable tag B. The earlier content of the array is replaced.
    EXPECT_EQ(GetAttributeDefinitionTagsByBlockName(L"tagged", tags), 2);
    EXPECT_EQ(GetAttributeDefinitionTags(taggedId, tags), 1);
    EXPECT_THAT(tags, ElementsAre(L"B"));
    // -1 marks an id that names no block, as distinct from 0 for a block without attributes.
    EXPECT_EQ(GetAttributeDefinitionTags({}, tags), -1);
    EXPECT_EQ(GetBlockName({}), L"");
}

TEST_F(Blocks, AreMadeFromCopiesOfEntities) {
    // The null id among the sources must be passed over without spoiling the block.
    const AcDbObjectIdArray ids = {AddLine({1, 1, 0}, {3, 2, 0}), AcDbObjectId()};
    const AcGePoint3d base(1, 1, 0);
    AcDbObjectId blockId;
    CreateBlockFromEntities(blockId, ids, &base, L"Mark");
    // The base point becomes the block's origin: the line from (1, 1) to (3, 2) is stored as (0,
    // 0) to (2, 1), so a reference at (10, 0) spans (10, 0) to (12, 1). The source line stays
    // where it was.
    EXPECT_THAT(BoxOf(AddReference(blockId, {10, 0, 0})), Spans({10, 0, 0}, {12, 1, 0}));
    EXPECT_THAT(BoxOf(ids[0]), Spans({1, 1, 0}, {3, 2, 0}));

    // A name already in use gives the null id, while a null name makes the function choose one, 36
    // characters long.
    EXPECT_TRUE(CreateBlockFromEntities(blockId, ids, nullptr, L"Mark").isNull());
    EXPECT_EQ(GetBlockName(CreateBlockFromEntities(blockId, ids, nullptr, nullptr)).GetLength(), 36);
}

TEST_F(Blocks, UnevenScalingTurnsACircleIntoAnEllipseInModelSpace) {
    const AcDbObjectId circleId = AddCircle({6, 0, 0}, 1);
    // Paper space is made current while the circle lies in model space, to prove that the result
    // goes to model space regardless.
    SetCurrentSpacePaper();
    AcDbObjectIdArray scaledIds;
    // Scaling by 2 along X about (5, 0) moves the centre from 6 to 7 and stretches the half width
    // to 2, so the box runs from 5 to 9 and the axis ratio is 1 / 2. The final true has the source
    // erased.
    ScaleEntitiesThroughBlock({circleId}, 2, 1, {5, 0, 0}, scaledIds, true);
    SetCurrentSpaceModel();

    ASSERT_EQ(scaledIds.length(), 1);
    EXPECT_THAT(ModelSpaceIds(), ElementsAre(scaledIds[0]));
    EXPECT_NEAR(Open<AcDbEllipse>(scaledIds[0])->radiusRatio(), 0.5, 1e-12);
    EXPECT_THAT(BoxOf(scaledIds[0]), Spans({5, -1, 0}, {9, 1, 0}));
    // The block used for the scaling must be gone again, and nothing may be left in paper space.
    EXPECT_THAT(BlockNames(), ElementsAre());
    EXPECT_THAT(AcDbObjectPointer<AcDbBlockTableRecord>(Database()->paperSpaceId())->entityIds(), ElementsAre());
}

TEST_F(Blocks, AScalingThatFailsKeepsItsSources) {
    const AcDbObjectId circleId = AddCircle({}, 1);
    AcDbObjectIdArray scaledIds;
    // A factor of 0 cannot be applied. Although erasing is requested, the circle must survive and
    // the helper block must still be removed.
    ScaleEntitiesThroughBlock({circleId}, 0, 1, {}, scaledIds, true);
    EXPECT_THAT(ModelSpaceIds(), ElementsAre(circleId));
    EXPECT_THAT(BlockNames(), ElementsAre());
}

TEST_F(Blocks, AttributesAreFoundByTheirTags) {
    auto reference = LabelledReference();
    CStringArray tags = {L"old"};
    EXPECT_EQ(GetAttributeTags(reference, tags), 3);
    EXPECT_THAT(tags, ElementsAre(L"NAME", L"LEVEL", L"NAME"));

    AcDbObjectId id;
    // The lookup by id respects case and yields the last of two equal tags, "c". The lookup by
    // text ignores case and yields the first, "a".
    EXPECT_EQ(Open<AcDbAttribute>(FindAttributeIdByTag(reference, id, L"NAME"))->textString(), L"c");
    EXPECT_TRUE(FindAttributeIdByTag(reference, id, L"name").isNull());
    EXPECT_EQ(GetAttributeText(reference, L"name"), L"a");

    EXPECT_EQ(SetBlockAttributeText(reference, L"level", L"101.5"), Acad::eOk);
    CEntityPtr<AcDbAttribute> attribute;
    ASSERT_EQ(OpenAttributeByTag(reference, L"Level", attribute), Acad::eOk);
    EXPECT_TRUE(attribute.IsOpenForWrite());
    EXPECT_EQ(attribute->textString(), L"101.5");
    // Closed so that the calls below can open the attributes again.
    attribute.Close();

    EXPECT_EQ(SetBlockAttributeText(reference, L"DEPTH", L"2"), Acad::eKeyNotFound);
    EXPECT_EQ(GetAttributeText(reference, L"DEPTH"), L"");
}

TEST_F(Blocks, AttributesFollowTheirReference) {
    auto reference = LabelledReference();
    const AcDbObjectId attributeId = AttributeIdsOf(*reference).first();
    // The move carries the attribute from (11, 0) to (1, 5). The quarter turn about (0, 5) then
    // brings it to (0, 6).
    EXPECT_EQ(MoveBlockReferenceTo(reference, {0, 5, 0}), Acad::eOk);
    EXPECT_EQ(RotateBlockReference(reference, 1.0), Acad::eOk);
    // The angle is absolute: after 1.0 and then a quarter turn the rotation is a quarter turn, not
    // their sum.
    EXPECT_EQ(RotateBlockReference(reference, kQuarterTurn), Acad::eOk);
    EXPECT_EQ(reference->rotation(), kQuarterTurn);
    EXPECT_THAT(Open<AcDbAttribute>(attributeId)->position(), IsAt(0, 6));
    EXPECT_EQ(Open<AcDbAttribute>(attributeId)->rotation(), kQuarterTurn);

    reference.Open(reference->objectId(), AcDb::kForRead);
    // Moving and rotating both need the reference open for write and answer 45 otherwise.
    EXPECT_EQ(RotateBlockReference(reference, 0), 45);
    EXPECT_EQ(MoveBlockReferenceTo(reference, {}), 45);
}

TEST_F(Blocks, ARotationTellsThatAnAttributeDidNotOpen) {
    // Each of the three attributes is held in turn, because a loop that stopped at the first
    // failure would go unnoticed if just the last were held.
    for (const int held : {0, 1, 2}) {
        SCOPED_TRACE(held);
        // LabelledReference defines its block anew, so each round gets its own drawing. The
        // pointers of the previous round have gone out of scope by then.
        NewDrawing();
        auto reference = LabelledReference();
        const AcDbObjectIdArray attributeIds = AttributeIdsOf(*reference);
        auto heldElsewhere = Open<AcDbAttribute>(attributeIds[held]);

        // The failure is reported, yet the reference and the two free attributes are turned all
        // the same; the held one keeps its rotation of 0.
        EXPECT_EQ(RotateBlockReference(reference, kQuarterTurn), Acad::eWasOpenForRead);
        EXPECT_EQ(reference->rotation(), kQuarterTurn);
        heldElsewhere.Close();
        for (int index = 0; index < attributeIds.length(); ++index) {
            EXPECT_EQ(Open<AcDbAttribute>(attributeIds[index])->rotation(), index == held ? 0 : kQuarterTurn) << index;
        }
    }
}

TEST_F(Blocks, ExplodingCopiesTheContentsToWhereTheyAreShown) {
    const AcDbObjectId blockId = DefineBlock(L"Mark", {new AcDb3dPolyline(AcDb::k3dSimplePoly, {{}, {1, 0, 0}})});
    auto reference = Open<AcDbBlockReference>(AddReference(blockId, {10, 0, 0}), AcDb::kForWrite);
    reference->setScaleFactors({2, 1, 1});
    AcDbObjectIdArray ids;
    // This polyline cannot be exploded with unequal factors, and the caller gets the status that
    // says so.
    EXPECT_EQ(ExplodeBlockReference(reference, ids), Acad::eCannotScaleNonUniformly);

    reference->setScaleFactors(AcGeScale3d(2));
    reference->setRotation(kQuarterTurn);
    ASSERT_EQ(ExplodeBlockReference(reference, ids), Acad::eOk);
    // Exploding adds copies beside the reference and does not erase it.
    ASSERT_THAT(ModelSpaceIds(), ElementsAre(reference->objectId(), ids.first()));
    // The vertex (1, 0) is doubled to (2, 0), turned to (0, 2) and shifted by (10, 0) to (10, 2).
    EXPECT_THAT(VerticesOfCurve(ids.first()), ElementsAre(IsAt(10, 0), IsAt(10, 2)));
}

}  // namespace
