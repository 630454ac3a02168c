/*
 * Checks that a block reference shows, explodes, clones and travels between drawings together with
 * what its block and its attributes hold. The tests add blocks to the current drawing, refer to
 * them, and compare boxes, types or attribute positions with figures worked out by hand. The clone
 * and insertion tests share two helpers, one that builds a reference carrying an attribute and one
 * that opens that attribute again.
 */
#include "host/database/entities/block_reference.h"

#include "host/database/entities/circle.h"
#include "host/database/entities/line.h"
#include "host/database/entities/point.h"
#include "host/database/id_mapping.h"
#include "host/database/resbuf.h"
#include "host/database/symbol_tables.h"
#include "tests/host/database/entities/entity_test.h"

namespace {

using testing::ElementsAre;

class BlockReferences : public EntityTest {
protected:
    // The definition lies at (1, 0, 0) and goes through the reference's transform, so a reference
    // at (5, 5, 0) gets its attribute at (6, 5, 0). The result is in no drawing yet; the caller
    // has to add it.
    static AcDbBlockReference* NewReferenceWithAttribute(const AcGePoint3d& position, AcDbObjectId blockId) {
        auto* reference = new AcDbBlockReference(position, blockId);
        const AcDbAttributeDefinition definition({1, 0, 0}, L"K1", L"NAME");
        auto* attribute = new AcDbAttribute;
        attribute->setAttributeFromBlock(&definition, reference->blockTransform());
        reference->appendAttribute(attribute);
        return reference;
    }

    static AcDbObjectPointer<AcDbAttribute> FirstAttributeOf(const AcDbBlockReference& reference) {
        return AcDbObjectPointer<AcDbAttribute>(
            std::unique_ptr<AcDbObjectIterator>(reference.attributeIterator())->objectId());
    }
};

TEST_F(BlockReferences, ShowTheBlockFromItsOriginWithoutItsAttributeDefinitions) {
    // Relative to the origin (10, 0, 0) the circle spans (0, -1) to (2, 1). Doubling gives (0, -2)
    // to (4, 2), the quarter turn (-2, 0) to (2, 4), and the position moves that to (98, 200) and
    // (102, 204). The definition at (50, 50) would stretch the box far beyond this if it were
    // shown.
    const AcDbObjectId blockId =
        AddBlock(L"B", {new AcDbCircle({11, 0, 0}, kUp, 1), new AcDbAttributeDefinition({50, 50, 0}, L"far", L"TAG")},
                 {10, 0, 0});
    AcDbBlockReference reference({100, 200, 0}, blockId);
    reference.setRotation(kQuarterTurn);
    reference.setScaleFactors(AcGeScale3d(2));
    EXPECT_THAT(BoxOf(reference), Spans({98, 200, 0}, {102, 204, 0}));
    // With nothing to show, the box shrinks to the position itself instead of failing.
    EXPECT_THAT(BoxOf(AcDbBlockReference({1, 2, 3}, AddBlock(L"EMPTY", {}))), Spans({1, 2, 3}, {1, 2, 3}));
}

TEST_F(BlockReferences, ExplodeUnderUnevenScaleFactorsIntoWhatTheyShow) {
    // Turned by 45 degrees, the line of length sqrt(2) ends at (1, 1). Doubling x outside that
    // turn shears the inner reference, so it comes out as its line, ending at (2, 1), and not as a
    // reference.
    auto* slanted = new AcDbBlockReference({}, AddBlock(L"INNER", {new AcDbLine({0, 0, 0}, {std::sqrt(2.0), 0, 0})}));
    slanted->setRotation(kQuarterTurn / 2);
    AcDbBlockReference reference(
        {}, AddBlock(L"OUTER", {new AcDbCircle({1, 0, 0}, kUp, 1), NewPolyline({{{0, 0}}, {{2, 0}, 1.0}, {{2, 2}}}),
                                new AcDbText({}, L"abc", {}, 1.0), slanted}));
    reference.setScaleFactors({2, 1, 1});

    const OwnedEntities parts = PartsOf(reference);
    ASSERT_THAT(TypesOf(parts), ElementsAre("ELLIPSE", "LINE", "ELLIPSE", "TEXT", "LINE"));
    EXPECT_THAT(BoxOf(*parts[0]), Spans({0, -1, 0}, {4, 1, 0}));
    // The bulge of 1 from (2, 0) to (2, 2) is a half circle that reaches x = 3; doubled in x it
    // spans 4 to 6.
    EXPECT_THAT(BoxOf(*parts[2]), Spans({4, 0, 0}, {6, 2, 0}));
    EXPECT_THAT(BoxOf(*parts[3]), Spans({0, 0, 0}, {6, 1, 0}));
    EXPECT_THAT(BoxOf(*parts[4]), Spans({0, 0, 0}, {2, 1, 0}));
}

TEST_F(BlockReferences, ABlockThatShowsItselfIsRefused) {
    // The block's id is known once the block exists, but its contents are handed over while it is
    // made. The reference therefore starts without a block, and its null id is filled in
    // afterwards.
    auto* inner = new AcDbBlockReference;
    const AcDbObjectId blockId = AddBlock(L"LOOP", {inner});
    inner->visitReferences([&](AcDbObjectId& id) {
        if (id.isNull()) id = blockId;
    });
    AcDbExtents box;
    EXPECT_EQ(AcDbBlockReference({}, blockId).getGeomExtents(box), Acad::eSelfReference);
}

TEST_F(BlockReferences, ADeepCloneOwnsCopiesOfAttributesAndByteData) {
    const AcDbObjectId id = AddToModelSpace(NewReferenceWithAttribute({5, 5, 0}, AddBlock(L"B", {new AcDbPoint})));
    // The temporary pointer closes the entity at the end of the statement, before the clone is
    // made.
    AcDbObjectPointer<AcDbEntity>(id, AcDb::kForWrite)->setBinaryData(L"KEY", "bytes");

    AcDbIdMapping mapping;
    ASSERT_EQ(Database()->deepCloneObjects({id}, Database()->modelSpaceId(), mapping), Acad::eOk);
    ASSERT_THAT(ModelSpaceIds(), ElementsAre(id, mapping.begin()->value()));

    const AcDbObjectPointer<AcDbBlockReference> copy(mapping.begin()->value(), AcDb::kForWrite);
    // Moving the copy alone tells shared attributes from owned ones: the copy's goes from x = 6 to
    // 16, the source's must stay at 6.
    copy->transformBy(AcGeMatrix3d::translation({10, 0, 0}));
    std::string bytes;
    copy->getBinaryData(L"KEY", bytes);
    EXPECT_EQ(bytes, "bytes");
    EXPECT_THAT(FirstAttributeOf(*copy)->position(), IsAt(16, 5));
    EXPECT_THAT(FirstAttributeOf(*AcDbObjectPointer<AcDbBlockReference>(id))->position(), IsAt(6, 5));
}

TEST_F(BlockReferences, AnInsertedDrawingBringsAlongAllItNeeds) {
    {
        AcDbObjectPointer<AcDbLayerTable> layers;
        Database()->getLayerTable(layers.receive(), AcDb::kForWrite);
        const auto layer = AcDbObjectPointer<AcDbLayerTableRecord>::create();
        layer->setName(L"SYMBOLS");
        layers->add(layer.get());
    }
    // An application has to be registered before extended data can name it.
    acdbRegApp(L"APP");
    auto* reference = NewReferenceWithAttribute({7, 0, 0}, AddBlock(L"NESTED", {new AcDbCircle({}, kUp, 3)}));
    reference->setLayer(L"SYMBOLS");
    reference->setXData(ResbufChain(acutBuildList(AcDb::kDxfRegAppName, L"APP", AcDb::kDxfXdReal, 1.5)).get());
    AddToModelSpace(reference);
    // The insertion base becomes the origin of the inserted block, so the circle of radius 3 at x
    // = 7 appears around (0, 0) further down.
    Database()->setInsbase({7, 0, 0});
    const CString path = SaveDrawing();

    NewDrawing();
    AcDbObjectId blockId;
    {
        // The side database is gone before the checks below, so whatever they find must already
        // belong to the current drawing.
        AcDbDatabase side(false);
        ASSERT_EQ(side.readDwgFile(path), Acad::eOk);
        EXPECT_EQ(Database()->insert(blockId, L"MISSING", L"SYMBOL", &side), Acad::eKeyNotFound);
        ASSERT_EQ(Database()->insert(blockId, L"SYMBOL", &side), Acad::eOk);
    }

    EXPECT_THAT(BoxOf(AddToModelSpace(new AcDbBlockReference({}, blockId))), Spans({-3, -3, 0}, {3, 3, 0}));
    const AcDbObjectPointer<AcDbBlockReference> copy(
        AcDbObjectPointer<AcDbBlockTableRecord>(blockId)->entityIds().at(0));
    EXPECT_EQ(copy->layer(), L"SYMBOLS");
    EXPECT_EQ(FirstAttributeOf(*copy)->layer(), L"SYMBOLS");
    EXPECT_FALSE(Database()->symbolId<AcDbRegAppTable>(L"APP").isNull());
    EXPECT_TRUE(PassesDxfAudit(SaveDrawing("inserted.dxf")));
}

}  // namespace
