/*
 * Exercises the containers of a drawing database: dictionaries, extended records, symbol tables
 * and the iterator over a block's entities. Objects are opened through pointers that hold them
 * open for as long as the pointer lives, often a temporary that ends with its statement. The tests
 * look at names that differ only in case, at erased entries, and at what a refused call leaves
 * behind.
 */
#include <memory>

#include "host/database/dictionary.h"
#include "host/database/symbol_tables.h"
#include "host/database/unmodelled.h"
#include "host/database/xrecord.h"
#include "tests/support/chain_text.h"
#include "tests/support/drawing_test.h"

namespace {

class DictionaryTest : public DrawingTest {
protected:
    DictionaryTest() {
        AcDbObjectId id;
        AcDbObjectPointer<AcDbDictionary>(Database()->namedObjectsDictionaryId(), AcDb::kForWrite)
            ->setAt(L"OURS", m_dictionary.get(), id);
    }

    // Returns a null id when setAt refuses, as it does once the dictionary is open for reading
    // only.
    AcDbObjectId Put(std::wstring_view key) {
        AcDbObjectId id;
        m_dictionary->setAt(key, AcDbObjectPointer<AcDbXrecord>::create().get(), id);
        return id;
    }

    CString Keys() const {
        CString keys;
        for (const std::unique_ptr<AcDbDictionaryIterator> walk(m_dictionary->newIterator()); !walk->done();
             walk->next()) {
            keys += walk->name() + L';';
        }
        return keys;
    }

    AcDbObjectPointer<AcDbDictionary> m_dictionary = AcDbObjectPointer<AcDbDictionary>::create();
};

TEST_F(DictionaryTest, KeysIgnoreCaseAndAReplacedEntryIsErased) {
    const AcDbObjectId old = Put(L"Čvor");
    Put(L"b");
    Put(L"A");
    Put(L"*");
    const AcDbObjectId current = Put(L"čVOR");
    EXPECT_TRUE(old.isErased());
    EXPECT_EQ(m_dictionary->idAt(L"ČVOR"), current);
    // The second Čvor replaced the object but not the spelling of the key. "*" was turned into the
    // generated name *A1, and the walk follows the order of the names, not that of insertion.
    EXPECT_EQ(Keys(), L"*A1;A;b;Čvor;");
}

TEST_F(DictionaryTest, RemovesRenamesAndForgetsErasedEntries) {
    const AcDbObjectId removed = Put(L"a");
    // Erases the object without telling the dictionary; its entry must then count as gone, so the
    // remove below finds nothing.
    AcDbObjectPointer<AcDbObject>(Put(L"erased"), AcDb::kForWrite)->erase();
    Put(L"b");
    Put(L"c");

    EXPECT_EQ(m_dictionary->remove(removed), Acad::eOk);
    EXPECT_EQ(m_dictionary->remove(L"a"), 22);
    EXPECT_EQ(m_dictionary->remove(L"erased"), 22);
    // C is taken, since c differs from it only in case. Two lines on, c may become C because it
    // clashes with nothing but itself.
    EXPECT_FALSE(m_dictionary->setName(L"b", L"C"));
    EXPECT_TRUE(m_dictionary->setName(L"b", L"d"));
    EXPECT_TRUE(m_dictionary->setName(L"c", L"C"));
    EXPECT_EQ(Keys(), L"C;d;");

    m_dictionary->downgradeOpen();
    EXPECT_EQ(m_dictionary->remove(L"d"), 45);
    EXPECT_TRUE(Put(L"e").isNull());
}

TEST_F(DictionaryTest, AddsNoUndoRecordWhileRecordingIsOff) {
    // Counted after the fixture's own edits. Only the Put of b may add to it, and creating the
    // record and entering it make one undo record together.
    const size_t before = Database()->undoRecordCount();
    Database()->disableUndoRecording(true);
    Put(L"a");
    Database()->disableUndoRecording(false);
    Put(L"b");
    EXPECT_EQ(Database()->undoRecordCount(), before + 1);
}

TEST(Xrecord, KeepsEveryKindOfItemAndJoinsItsTexts) {
    ResbufChain chain(acutBuildList(1, L"a‰", 60, -5, 90, 100000, 38, 0.25, 210, AcGePoint3d(1, 2, 3), 300, L" 𝄞"));
    chain.AppendBytes(310, "raw");
    AcDbXrecord record;
    ASSERT_EQ(record.setFromRbChain(*chain.get()), Acad::eOk);
    // The refused chain must leave the record as it was: the chain read back below is still the
    // first one.
    EXPECT_EQ(record.setFromRbChain(*ResbufChain(acutBuildList(RTSTR, L"text")).get()), Acad::eInvalidInput);

    record.rbChain(chain.receive());
    EXPECT_EQ(ChainText(chain.release()), "1=a‰ 60=-5 90=100000 38=0.25 210=(1,2,3) 300= 𝄞 310=raw");
    // Items 1 and 300 hold the texts. They join without a separator, so the blank comes from the
    // second text itself, and the bytes of 310 stay out.
    EXPECT_EQ(record.joinedText(), L"a‰ 𝄞");
}

class SymbolTableTest : public DrawingTest {
protected:
    // Gives back the first failure, be it of the name or of the table. Table and record close on
    // return, so the next call can open the table again.
    template <class Table>
    static Acad::ErrorStatus Add(std::wstring_view name) {
        AcDbObjectPointer<Table> table;
        Database()->getSymbolTable(table.receive(), AcDb::kForWrite);
        const auto record = AcDbObjectPointer<typename Table::Record>::create();
        const Acad::ErrorStatus status = record->setName(name);
        return status == Acad::eOk ? table->add(record.get()) : status;
    }

    // The result tests as false when no layer has the name. Used as a temporary, it closes the
    // record at the end of the statement, which leaves it free for the next opening.
    static AcDbObjectPointer<AcDbLayerTableRecord> Layer(std::wstring_view name) {
        return AcDbObjectPointer<AcDbLayerTableRecord>(Database()->symbolId<AcDbLayerTable>(name), AcDb::kForWrite);
    }
};

TEST_F(SymbolTableTest, NamesAreUniqueWhateverTheirCase) {
    EXPECT_EQ(Add<AcDbLayerTable>(L"Pipes"), Acad::eOk);
    EXPECT_EQ(Add<AcDbLayerTable>(L"Nodes"), Acad::eOk);
    EXPECT_EQ(Add<AcDbLayerTable>(L"PIPES"), Acad::eDuplicateRecordName);
    EXPECT_EQ(Add<AcDbLayerTable>(L"a/b"), Acad::eInvalidSymbolTableName);
    EXPECT_EQ(Layer(L"nodes")->setName(L"pipes"), Acad::eDuplicateRecordName);
    EXPECT_EQ(Layer(L"nodes")->setName(L"Manholes"), Acad::eOk);
    EXPECT_FALSE(Layer(L"Nodes"));
    EXPECT_EQ(SymbolNameOf(Layer(L"manholes")->linetypeObjectId()), L"Continuous");

    EXPECT_EQ(Layer(L"Pipes")->erase(), Acad::eOk);
    EXPECT_EQ(Add<AcDbLayerTable>(L"PIPES"), Acad::eOk);
}

TEST_F(SymbolTableTest, KeepsTheRecordsThatADrawingNeeds) {
    Add<AcDbLayerTable>(L"Current");
    Database()->setClayer(Layer(L"Current")->objectId());
    EXPECT_EQ(Layer(L"Current")->erase(), Acad::eCannotBeErasedByCaller);
    EXPECT_EQ(Layer(L"0")->erase(), Acad::eCannotBeErasedByCaller);
    EXPECT_EQ(Layer(L"0")->setName(L"Other"), Acad::eNotApplicable);
    // Being current protects a layer from erasure but not from a new name, whereas layer 0 is
    // protected from both.
    EXPECT_EQ(Layer(L"Current")->setName(L"Other"), Acad::eOk);
}

TEST_F(SymbolTableTest, NewEntityTakesTheCurrentLayerAndOnlyRecordsOfItsDrawing) {
    const AcDbDatabase other;
    Add<AcDbLayerTable>(L"Current");
    Database()->setClayer(Layer(L"Current")->objectId());

    const AcDbObjectPointer<AcDbEntity> entity(AddToModelSpace(new UnmodelledEntity("THING")), AcDb::kForWrite);
    EXPECT_EQ(entity->setLayer(L"missing"), 22);
    EXPECT_EQ(entity->setLayer(other.clayer()), Acad::eWrongDatabase);
    EXPECT_EQ(entity->layer(), L"Current");
    EXPECT_EQ(entity->linetype(), L"ByLayer");
}

TEST_F(SymbolTableTest, IteratorSkipsErasedEntitiesInBothDirections) {
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(AddToModelSpace(new UnmodelledEntity("THING")));
    // Erases both ends and the middle, so the iterator has to skip at its starting position as
    // well as on a step, whichever way it goes.
    for (const int i : {0, 2, 4}) AcDbObjectPointer<AcDbEntity>(ids[i], AcDb::kForWrite)->erase();

    const auto walk = [&](bool forward) {
        AcDbBlockTableRecordIterator* made = nullptr;
        AcDbObjectPointer<AcDbBlockTableRecord>(Database()->modelSpaceId())->newIterator(made, forward);
        std::vector<AcDbObjectId> seen;
        // The iterator arrives as a raw pointer and is owned here. Its start and its steps must be
        // given the same direction.
        for (const std::unique_ptr<AcDbObjectIterator> iterator(made); !iterator->done(); iterator->step(forward)) {
            seen.push_back(iterator->objectId());
        }
        return seen;
    };
    EXPECT_EQ(walk(true), (std::vector{ids[1], ids[3]}));
    EXPECT_EQ(walk(false), (std::vector{ids[3], ids[1]}));
}

}  // namespace
