/*
 * Covers adding, changing, listing and deleting layers, and the holders that keep a symbol table
 * open. Open modes matter throughout: a record or table still held open makes a conflicting call
 * fail, so the scopes and the explicit close are part of each test.
 */
#include "foundation/cad/layer_helper.h"

#include "foundation/cad/symbol_table_ptr.h"
#include "host/database/entities/line.h"
#include "tests/support/drawing_test.h"

namespace {

class LayerHelperTest : public DrawingTest {
protected:
    bool AddPlainLayer(std::wstring_view name) {
        return m_layers.AddLayer(name, 0, false, L"continuous", false, false, false);
    }

    CLayerHelper m_layers;
};

TEST_F(LayerHelperTest, AddsAndChangesALayer) {
    EXPECT_FALSE(AddPlainLayer(L"") || AddPlainLayer(L"a<b"));
    EXPECT_TRUE(m_layers.AddLayer(L"Pipes", 1, false, kByBlockLinetypeName, true, true, false));
    // Names ignore case, so this changes the layer made above and keeps its first spelling. Colour
    // 256 is refused and 1 stays, the unknown linetype ends as Continuous, and the layer is thawed
    // and made current.
    EXPECT_TRUE(m_layers.AddLayer(L"PIPES", 256, true, L"missing", true, false, true));

    CLayerRecordPtr layer;
    ASSERT_TRUE(m_layers.OpenLayer(L"Pipes", layer));
    EXPECT_EQ(layer->color().colorIndex(), 1);
    EXPECT_EQ(SymbolNameOf(layer->linetypeObjectId()), kContinuousLinetypeName);
    EXPECT_TRUE(layer->isOff() && !layer->isFrozen() && layer->isLocked());

    CString current;
    EXPECT_FALSE(m_layers.SetCurrentLayer(L"missing"));
    EXPECT_TRUE(m_layers.GetCurrentLayerName(current));
    EXPECT_EQ(current, L"Pipes");

    CStringArray names{L"old"};
    AcDbObjectIdArray ids;
    // The lists are replaced, not extended: "old" is gone afterwards.
    EXPECT_EQ(m_layers.GetLayerNames(names), m_layers.GetLayerIds(ids));
    EXPECT_EQ(names, (CStringArray{L"0", L"Pipes"}));
    EXPECT_TRUE(m_layers.SetCurrentLayerById(ids[0]));
    EXPECT_EQ(Database()->clayer(), ids[0]);
}

TEST_F(LayerHelperTest, DeletesALayerWithItsEntitiesInEveryBlock) {
    const AcDbObjectId kept = AddToModelSpace(new AcDbLine);
    // The second id is a placeholder that the append into the block below fills in.
    AcDbObjectIdArray moved{AddToModelSpace(new AcDbLine), {}};
    {
        // This scope closes the block and its line again, so that the layer calls can open them.
        const auto block = AcDbObjectPointer<AcDbBlockTableRecord>::create();
        block->setName(L"Symbol");
        CSymbolTablePtr<AcDbBlockTable>(AcDb::kForWrite)->add(block.get());
        block->appendAcDbEntity(moved[1], AcDbObjectPointer<AcDbLine>::create().get());
    }
    CLayerRecordPtr layer;
    ASSERT_TRUE(m_layers.EnsureLayerRecord(L"Old", layer, false));
    EXPECT_TRUE(layer.MoveEntitiesToLayer(moved));
    // The null id makes the call fail and leaves kept on its own layer, which is why it survives
    // the deletion.
    EXPECT_FALSE(layer.MoveEntitiesToLayer({AcDbObjectId(), kept}));
    EXPECT_FALSE(m_layers.DeleteLayer(L"Old")) << "it is still open";

    // The deletion needs the record for itself and succeeds once this holder lets go.
    layer.Close();
    EXPECT_TRUE(m_layers.DeleteLayer(L"Old"));
    EXPECT_TRUE(moved[0].isErased() && moved[1].isErased() && !kept.isErased());
    EXPECT_FALSE(m_layers.OpenLayer(L"Old", layer));
    // A name that is already gone counts as deleted, whereas a null id is a failure.
    EXPECT_TRUE(m_layers.DeleteLayer(L"Old"));
    EXPECT_FALSE(m_layers.DeleteLayer(AcDbObjectId()));
}

TEST_F(LayerHelperTest, TableHoldersFindRecordsByNameAndId) {
    CTextStyleTablePtr styles(AcDb::kForRead);
    AcDbObjectId id;
    CString name;
    EXPECT_EQ(styles.GetAt(L"missing", id), Acad::eKeyNotFound);
    EXPECT_EQ(styles.GetAt(L"STANDARD", id), Acad::eOk);
    EXPECT_EQ(styles.GetName(id, name), Acad::eOk);
    EXPECT_EQ(name, L"Standard");

    // The first holder still has the table open for read, so opening for write fails. The holder
    // remembers that status, and its calls leave their output alone.
    CTextStyleTablePtr refused(AcDb::kForWrite);
    CStringArray names{L"kept"};
    EXPECT_EQ(refused.GetNames(names), 0);
    EXPECT_EQ(names.GetSize(), 1);
    EXPECT_EQ(refused.GetAt(L"Standard", id), Acad::eWasOpenForRead);
}

}  // namespace
