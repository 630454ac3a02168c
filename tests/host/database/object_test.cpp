/*
 * Checks the rules that database objects share: who may open them and how, what erasing and
 * closing do to ids, how they are looked up, and how extra data is attached. Most tests work on
 * one entity of an unmodelled class, which the fixture puts into a fresh drawing. The last ones
 * cover handles, result buffers and the drawing fixture itself.
 */
#include "host/database/object.h"

#include <gtest/gtest-spi.h>

#include "host/database/dictionary.h"
#include "host/database/symbol_tables.h"
#include "host/database/transaction.h"
#include "host/database/unmodelled.h"
#include "host/os/unicode.h"
#include "tests/support/chain_text.h"
#include "tests/support/drawing_test.h"

namespace {

using EntityPointer = AcDbObjectPointer<AcDbEntity>;

class ObjectTest : public DrawingTest {
protected:
    // The pointer closes again on return, so a successful attempt leaves no trace for later
    // checks.
    Acad::ErrorStatus TryOpen(AcDb::OpenMode mode) const { return EntityPointer(m_id, mode).openStatus(); }

    // Runs after the base class is constructed, which therefore has to provide the drawing by
    // then.
    AcDbObjectId m_id = AddToModelSpace(new UnmodelledEntity("THING"));
};

TEST_F(ObjectTest, HasManyReadersOrOneWriter) {
    EntityPointer first(m_id), second(m_id);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(TryOpen(AcDb::kForWrite), 82);
    EXPECT_EQ(first->setColorIndex(1), 45);
    EXPECT_EQ(first->erase(), 45);
    EXPECT_EQ(first->downgradeOpen(), 82);
    // Upgrading needs a sole reader; once the second pointer is closed, the same call succeeds.
    EXPECT_EQ(first->upgradeOpen(), Acad::eHadMultipleReaders);

    second.close();
    EXPECT_EQ(first->upgradeOpen(), Acad::eOk);
    EXPECT_EQ(first->upgradeOpen(), 83);
    EXPECT_EQ(first->setColorIndex(1), Acad::eOk);
    EXPECT_EQ(TryOpen(AcDb::kForRead), 83);
    EXPECT_EQ(TryOpen(AcDb::kForWrite), 83);

    EXPECT_EQ(first->downgradeOpen(), Acad::eOk);
    EXPECT_EQ(TryOpen(AcDb::kForRead), Acad::eOk);
    // The reader opened in the line above is closed again, so the entity is listed once, for the
    // first pointer.
    EXPECT_EQ(Database()->openObjects(), std::vector{m_id});
}

TEST_F(ObjectTest, OpensOnlyAsItsOwnClassOrABase) {
    EXPECT_EQ(AcDbObjectPointer<AcDbDictionary>(m_id).openStatus(), 34);
    // The current layer is a symbol table record, not an entity, so the class check turns it away.
    EXPECT_EQ(EntityPointer(Database()->clayer()).openStatus(), 34);
    EXPECT_EQ(EntityPointer(AcDbObjectId()).openStatus(), Acad::eNullObjectId);
    EXPECT_TRUE(AcDbObjectPointer<AcDbObject>(m_id)->isKindOf(AcDbEntity::desc()));
}

TEST_F(ObjectTest, ErasedObjectOpensOnlyOnRequestAndCanComeBack) {
    EntityPointer(m_id, AcDb::kForWrite)->erase();
    EXPECT_TRUE(m_id.isErased());
    EXPECT_EQ(TryOpen(AcDb::kForRead), Acad::eWasErased);
    EXPECT_TRUE(ModelSpaceIds().empty());

    // The third argument admits erased objects, without which the entity could not be opened to be
    // restored.
    EXPECT_EQ(EntityPointer(m_id, AcDb::kForWrite, true)->erase(false), Acad::eOk);
    EXPECT_EQ(ModelSpaceIds(), std::vector{m_id});
}

TEST_F(ObjectTest, IdOutlivesItsDatabaseAndNeverNamesAnotherObject) {
    acDocManagerPtr()->closeDocument(Document());
    NewDrawing();
    // A similar object in the new drawing gives the old id something it could wrongly match.
    AddToModelSpace(new UnmodelledEntity("THING"));

    EXPECT_FALSE(m_id.isValid());
    EXPECT_EQ(m_id.database(), nullptr);
    EXPECT_TRUE(m_id.handle().isNull());
    EXPECT_EQ(TryOpen(AcDb::kForRead), Acad::ePermanentlyErased);
    EXPECT_FALSE(AcDbObjectId().setFromOldId(Database()->clayer().asOldId() + 100000).isValid());
}

TEST_F(ObjectTest, IsFoundByHandleAndByName) {
    EXPECT_EQ(IdOfHandle(m_id.handle().ascii().MakeLower()), m_id);
    // The last text has 17 hex digits; cut down to 64 bits it would read as 1 and might find an
    // object.
    for (const wchar_t* text : {L"", L"0", L"FFFF", L"1G", L"-1", L"10000000000000001"}) {
        EXPECT_TRUE(IdOfHandle(text).isNull()) << text;
    }

    ads_name name;
    acdbGetAdsName(name, m_id);
    const std::string data = ChainText(acdbEntGet(name));
    EXPECT_NE(data.find(" 0=THING "), data.npos) << data;
    EXPECT_TRUE(data.ends_with(" 8=0")) << data;
}

TEST_F(ObjectTest, ExtendedDataIsReplacedForEachApplicationAlone) {
    const EntityPointer entity(m_id, AcDb::kForWrite);
    const auto set = [&](auto... pairs) { return entity->setXData(ResbufChain(acutBuildList(pairs...)).get()); };
    EXPECT_EQ(set(1001, L"ONE", 1070, 1), Acad::eRegappIdNotFound);
    EXPECT_EQ(acdbRegApp(L"ONE"), RTNORM);
    // Names are compared without regard to case, so this is a second registration of the same
    // application.
    EXPECT_EQ(acdbRegApp(L"one"), RTERROR);
    EXPECT_EQ(acdbRegApp(L"TWO"), RTNORM);

    EXPECT_EQ(set(1001, L"ONE", 1070, 1, 1001, L"TWO", 1000, L" č ", 1010, AcGePoint3d(1, 2, 3)), Acad::eOk);
    // Replaces the data of ONE, including the spelling of its name, and leaves TWO as it is.
    EXPECT_EQ(set(1001, L"one", 1040, 0.5), Acad::eOk);
    EXPECT_EQ(set(1001, L"ONE", 40, 0.5), Acad::eInvalidInput);
    EXPECT_EQ(set(1000, L"no application"), Acad::eInvalidInput);
    // Both refused calls above left the earlier data in place.
    EXPECT_EQ(ChainText(entity->xData(L"ONE")), "1001=one 1040=0.5");

    // An application name with no values after it removes that application's data.
    EXPECT_EQ(set(1001, L"ONE"), Acad::eOk);
    EXPECT_EQ(entity->xData(L"ONE"), nullptr);
    EXPECT_EQ(ChainText(entity->xData()), "1001=TWO 1000= č  1010=(1,2,3)");
}

TEST_F(ObjectTest, ByteDataLivesInTheExtensionDictionary) {
    const EntityPointer entity(m_id, AcDb::kForWrite);
    // The zero byte in the middle would end the data early if it were handled as a C string.
    const std::string stored = std::string(300, '\xFF') + '\0' + "end";
    std::string bytes;
    EXPECT_EQ(entity->getBinaryData(L"KEY", bytes), 22);

    entity->setBinaryData(L"KEY", "old");
    entity->setBinaryData(L"key", stored);
    EXPECT_EQ(entity->getBinaryData(L"Key", bytes), Acad::eOk);
    EXPECT_EQ(bytes, stored);
    // The two keys differ only in case, so the second call replaced the first entry.
    EXPECT_EQ(AcDbObjectPointer<AcDbDictionary>(entity->extensionDictionary())->numEntries(), 1);

    entity->downgradeOpen();
    EXPECT_EQ(entity->setBinaryData(L"KEY", "new"), 45);
}

TEST_F(ObjectTest, TransactionKeepsItsObjectsUntilItEnds) {
    AcDbObject* object = nullptr;
    AcTransaction* transaction = Database()->transactionManager()->startTransaction();
    ASSERT_EQ(transaction->getObject(object, m_id, AcDb::kForWrite), Acad::eOk);
    // Inside a transaction closing reports success but has no effect yet; the object stays open
    // for write until the transaction ends.
    EXPECT_EQ(object->close(), Acad::eOk);
    EXPECT_TRUE(object->isWriteEnabled());

    EXPECT_EQ(Database()->transactionManager()->endTransaction(), Acad::eOk);
    EXPECT_FALSE(object->isReadEnabled());
    EXPECT_EQ(Database()->transactionManager()->endTransaction(), Acad::eNoActiveTransactions);
}

TEST(Handle, ReadsTheSameFromWideAndNarrowText) {
    const std::pair<const char*, uint64_t> cases[] = {
        {"", 0},
        {"0", 0},
        {"1A", 0x1A},
        {"1a", 0x1A},
        {"FFFFFFFFFFFFFFFF", UINT64_MAX},
        {"10000000000000000", 0},
        {"0000000000000000000001", 1},
        {"-1", 0},
        {"+1", 0},
        {" 1", 0},
        {"1 ", 0},
        {"g", 0},
        {"\xC3\xA9", 0},
        {"0x1", 0},
        {"9fA0", 0x9FA0},
    };
    // Text that is not entirely a hex number gives 0 and not its readable part, so "1 " is 0. More
    // than 64 bits also gives 0, while leading zeros do no harm.
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(AcDbHandle(std::string_view(text)).value(), value) << text;
        EXPECT_EQ(AcDbHandle(FromUtf8(text).View()).value(), value) << text;
    }
}

TEST(ResultBuffers, ConvertNumbersAndRefuseValuesOfAnotherKind) {
    // The integer 2 becomes a real, 70000 is limited to the largest 16-bit value, 32767, and group
    // 160 keeps its full 64 bits.
    EXPECT_EQ(ChainText(acutBuildList(RTDXF0, L"LINE", RTREAL, 2, RTSHORT, 70000, 160, INT64_MAX, 0)),
              "0=LINE 5001=2 5003=32767 160=9223372036854775807");
    // One value of the wrong kind refuses the whole list.
    EXPECT_EQ(acutBuildList(RTSTR, L"text", RTREAL, L"text"), nullptr);
}

// The fixture's own checks.
class CarelessTest : public DrawingTest {
public:
    // Needed to create the fixture by hand, as the base class leaves it abstract.
    void TestBody() override {}
    // Releasing gives up the pointer without closing the object.
    static void LeaveOpen() { AcDbObjectPointer<AcDbObject>(Database()->clayer()).release(); }
    static void LeaveLocked() { acDocManagerPtr()->lockDocument(Document()); }
};

TEST(DrawingFixture, FailsATestThatLeavesAnObjectOpenOrADocumentLocked) {
    // The framework does not run this fixture, so its complaint has to come by the time the
    // temporary is destroyed, at the end of the statement.
    EXPECT_NONFATAL_FAILURE(CarelessTest().LeaveOpen(), "AcDbLayerTableRecord");
    EXPECT_NONFATAL_FAILURE(CarelessTest().LeaveLocked(), "locked");
}

}  // namespace
