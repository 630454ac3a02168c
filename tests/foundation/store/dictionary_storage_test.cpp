/*
 * Checks the storage of texts, numbers, points and binary data in a drawing's dictionaries,
 * addressed by a dictionary name and a key. A text can also exist in compressed form under the key
 * plus "_BIN", and reading prefers that form. Most tests write through one CDictionaryStorage and
 * read through a fresh one, which needs the writer to be closed first. The functions that inflate
 * compressed text are also tested directly, with damaged and oversized input.
 */
#include "foundation/store/dictionary_storage.h"

#include "foundation/store/compressed_text.h"
#include "foundation/text/base64.h"
#include "foundation/xml/xml_document.h"
#include "host/database/transaction.h"
#include "host/os/format.h"
#include "tests/support/drawing_test.h"

namespace {

class DictionaryStorageTest : public DrawingTest {
protected:
    // Gives the key "K" of the dictionary "D" a plain text and a compressed form.
    static void StoreBothForms(const std::string& compressed) {
        CDictionaryStorage store(AcDb::kForWrite);
        ASSERT_EQ(store.WriteText(L"D", L"K", L"plain"), Acad::eOk);
        // WriteText has to run first: it creates the dictionary, and it would overwrite a
        // compressed form that is already there with "nullData".
        const AcDbObjectPointer<AcDbDictionary> dictionary(store.m_dictionary->idAt(L"D"), AcDb::kForWrite);
        ASSERT_EQ(dictionary->setBinaryData(L"K_BIN", compressed + '\0'), Acad::eOk);
    }

    static CString Read() {
        CString text;
        // The text is appended to "(none)" so that a failed read which leaves something in it is
        // noticed.
        return CDictionaryStorage(AcDb::kForRead).ReadText(L"D", L"K", text) ? text : L"(none)" + text;
    }

    static std::vector<int> TypesOf(const ResbufChain& chain) {
        std::vector<int> types;
        for (const resbuf& item : chain) types.push_back(item.restype);
        return types;
    }
};

TEST_F(DictionaryStorageTest, ReadsWellFormedTextsFromBothSampleDrawings) {
    for (const char* name : {"town.dxf", "town-compressed.dxf"}) {
        OpenSampleDrawing(name);
        CDictionaryStorage store(AcDb::kForRead);
        for (const auto& [dictionary, key] : {std::pair(L"TEVGIS_SYSTEMS", L"SYSTEM_DEFINITION"),
                                              {L"TEVX_NETWORKTOPOLOGY", L"XML"},
                                              {L"TEVX_DCT_PIPE", L"PIPECAT"},
                                              {L"TEVX_DCT_MANHOLE", L"MANHOLECAT"}}) {
            CString text;
            EXPECT_TRUE(store.ReadText(dictionary, key, text)) << name << ' ' << ToUtf8(key);
            // An empty result text means that the parser had nothing to report.
            EXPECT_EQ(CXmlDocument(text).GetResultText(), L"");
        }
    }
}

TEST_F(DictionaryStorageTest, CutsTextsIntoItems) {
    CDictionaryStorage store(AcDb::kForWrite);
    // An item holds up to 65530 characters, so one more starts a second item. An empty text still
    // gets one item, which tells it from a missing key. The character takes three bytes in UTF-8,
    // which shows that characters are counted, not bytes.
    for (const auto& [length, items] : {std::pair(0, 1), {65530, 1}, {65531, 2}}) {
        const CString text(std::wstring(length, L'\u4E2D'));
        ASSERT_EQ(store.WriteText(L"D", L"K", text), Acad::eOk);
        ResbufChain chain;
        EXPECT_TRUE(store.GetChain(L"D", L"K", *chain.receive()));
        // The parentheses make a vector of that many ones, not a list of two numbers.
        EXPECT_EQ(TypesOf(chain), std::vector(items, 1));
        CString read = L"old";
        EXPECT_TRUE(store.ReadText(L"D", L"K", read) && read == text);
    }
    // This text marks a deleted entry, so reading it back reports that there is none.
    store.WriteText(L"D", L"K", L"nullData");
    store.Close();
    EXPECT_EQ(Read(), L"(none)");
}

TEST_F(DictionaryStorageTest, PrefersTheCompressedFormUntilTheKeyIsWrittenOrRemoved) {
    StoreBothForms(CompressAndEncode("caf\xE9"));
    // The byte E9 of the compressed text is read as ANSI, not as UTF-8.
    EXPECT_EQ(Read(), L"caf\u00E9");
    EXPECT_EQ(CDictionaryStorage(AcDb::kForWrite).WriteText(L"D", L"K", L"new"), Acad::eOk);
    EXPECT_EQ(Read(), L"new");

    std::string data;
    int32_t size = 0;
    EXPECT_TRUE(CDictionaryStorage(AcDb::kForRead).GetBinaryData(L"D", L"K_BIN", data, size));
    EXPECT_EQ(data, std::string("nullData", 9));
    // The size counts the closing NUL behind the eight letters.
    EXPECT_EQ(size, 9);

    StoreBothForms(CompressAndEncode("again"));
    EXPECT_EQ(CDictionaryStorage(AcDb::kForWrite).RemoveEntry(L"D", L"K"), Acad::eOk);
    // Both forms must be gone; if only the plain text were removed, "again" would come back.
    EXPECT_EQ(Read(), L"(none)");
}

TEST_F(DictionaryStorageTest, DamagedCompressedDataRaisesWithEverythingClosed) {
    const std::string stream = Base64Decode(CompressAndEncode(std::string(200'000, 'x')));
    EXPECT_EQ(DecodeAndDecompress(Base64Encode(stream)).size(), 200'000U);
    EXPECT_EQ(DecodeAndDecompress(CompressAndEncode({})), "");

    std::string wrongCheck = stream;
    wrongCheck.back() ^= 1;
    // The damage comes in four kinds: a flipped bit in the last byte, a stream cut in half, sound
    // Base64 around bytes that are no stream, and a character that is not Base64 at all.
    for (const std::string& damaged : {Base64Encode(wrongCheck), Base64Encode(stream.substr(0, stream.size() / 2)),
                                       Base64Encode("no stream"), std::string("!")}) {
        StoreBothForms(damaged);
        EXPECT_THROW(Read(), std::exception) << damaged;
        // The exception passes through an open dictionary. If that stayed open, the next round
        // could not write to it.
        EXPECT_TRUE(Database()->openObjects().empty());
    }
}

TEST_F(DictionaryStorageTest, RefusesACompressionBomb) {
    // 33 MiB of spaces shrink to very little, so the limit has to apply to the inflated size.
    StoreBothForms(CompressAndEncode(std::string(33 * 1024 * 1024, ' ')));
    EXPECT_THROW(Read(), std::length_error);
}

TEST(CompressedText, InflatesPieceByPieceUpToTheFirstNulAndRefusesABombBehindIt) {
    std::string text(200'000, 'x');
    // Letters that depend on the position reveal a piece that is repeated or out of order.
    for (size_t index = 0; index < text.size(); index += 7) text[index] = static_cast<char>('a' + index % 26);
    text[150'000] = '\0';
    std::vector<std::string> pieces;
    DecodeAndDecompressPieces(CompressAndEncode(text), 65'530,
                              [&](std::string_view piece) { pieces.emplace_back(piece); });
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces[0].size(), 65'530U);
    // The NUL at 150,000 ends the text, so the last piece has 150,000 - 131,060 = 18,940
    // characters.
    EXPECT_EQ(pieces[2].size(), 150'000U - 2 * 65'530U);
    EXPECT_EQ(pieces[0] + pieces[1] + pieces[2], text.substr(0, 150'000));

    pieces.clear();
    const std::string bomb = CompressAndEncode("x" + std::string(1, '\0') + std::string(33 * 1024 * 1024, ' '));
    EXPECT_THROW(DecodeAndDecompressPieces(bomb, 10, [&](std::string_view piece) { pieces.emplace_back(piece); }),
                 std::length_error);
    // Even the "x" before the NUL is not handed over, so the caller gets no part of a text that is
    // refused in the end.
    EXPECT_TRUE(pieces.empty());
    EXPECT_THROW(DecodeAndDecompress(bomb), std::length_error);
}

TEST_F(DictionaryStorageTest, WritesOnlyWhenOpenForWrite) {
    CDictionaryStorage store(AcDb::kForRead);
    CString text;
    EXPECT_EQ(store.WriteText(L"D", L"K", L"x"), 45);
    EXPECT_EQ(store.RemoveEntry(L"D", L"K"), 45);
    EXPECT_FALSE(store.ReadText(L"D", L"K", text));
    EXPECT_EQ(store.m_status, 22);

    // The first store still holds the dictionary open for reading, which keeps this one from
    // writing.
    CDictionaryStorage refused(AcDb::kForWrite);
    EXPECT_EQ(refused.WriteText(L"D", L"K", L"x"), Acad::eWasOpenForRead);

    // The dictionary's own state and the mode that the store remembers are separate, so both have
    // to change before writing works.
    store.m_dictionary->upgradeOpen();
    store.m_openMode = AcDb::kForWrite;
    // Without the dictionary "D" there is nothing to remove and the result is 0. Once it exists,
    // an unknown key gives 22.
    EXPECT_EQ(store.RemoveEntry(L"D", L"K"), 0);
    EXPECT_EQ(store.WriteText(L"D", L"K", L"x"), 0);
    EXPECT_EQ(store.RemoveEntry(L"D", L"other"), 22);
}

TEST_F(DictionaryStorageTest, ListsRenamesAndRemovesInsideATransaction) {
    {
        // The store works within the transaction and must go out of scope before endTransaction.
        CDictionaryStorage store(Database()->transactionManager()->startTransaction(), AcDb::kForWrite);
        store.WriteText(L"D", L"A", L"");
        store.WriteText(L"D", L"B", L"");
        EXPECT_TRUE(store.RenameEntry(L"D", L"A", L"C"));
        CStringArray keys;
        AcDbObjectIdArray ids;
        const int before = store.GetKeys(keys);
        EXPECT_EQ(store.GetSubIds(L"D", ids), store.GetSubKeys(L"D", keys));
        // GetSubKeys has replaced the names from GetKeys, and the renamed entry is listed as C
        // only.
        EXPECT_EQ(keys, (CStringArray{L"B", L"C"}));
        EXPECT_EQ(store.RemoveSubDictionary(L"D"), Acad::eOk);
        EXPECT_EQ(store.GetIds(ids), before - 1);
    }
    Database()->transactionManager()->endTransaction();
}

TEST_F(DictionaryStorageTest, ConvertsTheFirstItem) {
    CDictionaryStorage store(AcDb::kForWrite);
    store.SetDouble(L"D", L"real", -2.75);
    store.SetInt(L"D", L"short", 7, false, true, RTSHORT);
    store.SetInt(L"D", L"long", 70000);
    store.SetValue(L"D", L"text", L"12.5m");
    store.SetPoint(L"D", L"point", {1, 2, 3});
    // Each row lists what GetLong, GetDouble, GetValueText and the z of GetPoint yield for one
    // stored value. The integer is cut toward zero, a real becomes text with four decimals, and
    // "12.5m" is read up to the letter. For the point, the first three getters report success but
    // leave their variables alone, hence -1, -1 and "-".
    for (const auto& [key, expected] : {std::pair(L"real", L"-2 -2.75 -2.7500 0"),
                                        {L"short", L"7 7 7 0"},
                                        {L"long", L"70000 70000 70000 0"},
                                        {L"text", L"12 12.5 12.5m 0"},
                                        {L"point", L"-1 -1 - 3"}}) {
        int integer = -1;
        double real = -1.0;
        CString text = L"-";
        AcGePoint3d point;
        EXPECT_TRUE(store.GetLong(L"D", key, integer) && store.GetDouble(L"D", key, real) &&
                    store.GetValueText(L"D", key, text) && store.GetPoint(L"D", key, point));
        EXPECT_EQ(FormatText(L"%d %g %s %g", integer, real, text, point.z), expected);
    }

    int value = 0;
    // With true as the last argument a part of the key is enough: "o" occurs in "long", "point"
    // and "short", and "long" answers. Case counts, so "O" finds nothing.
    EXPECT_TRUE(store.GetInt(L"D", L"o", value, true));
    EXPECT_EQ(value, 70000);
    EXPECT_FALSE(store.GetInt(L"D", L"O", value, true));
    EXPECT_EQ(store.m_status, 44);
    // The text "x" cannot be stored under a type for reals.
    EXPECT_EQ(store.SetValue(L"D", L"text", L"x", false, true, RTREAL), Acad::eInvalidInput);
}

TEST_F(DictionaryStorageTest, MergesBehindOrBeforeThePresentItems) {
    {
        CDictionaryStorage store(AcDb::kForWrite);
        store.SetValue(L"D", L"K", L"b", true);
        store.SetValue(L"D", L"K", L"c", true, true);
        // False puts the new item in front, true behind; ReadText then joins the items in their
        // order.
        store.SetValue(L"D", L"K", L"a", true, false);
    }
    EXPECT_EQ(Read(), L"abc");
}

TEST_F(DictionaryStorageTest, CopyNeverTakesANumberForAText) {
    ResbufChain chain(acutBuildList(RTANG, 1.0, 1000, L"text", RTANG, 2.0, 40, 3.0, RTANG, 4.0, 1071, 5));
    chain.Append(AcDb::kDxfEntityName, Database()->modelSpaceId());
    chain.AppendBytes(310, "bytes");
    const ResbufChain copy(CDictionaryStorage::CopyChain(chain.get()));
    // The text moves from code 1000 to 1 and the integer from 1071 to 90, while the bytes keep
    // 310. The real and the three angles together yield two items of code 38. The angle in front
    // of the text and the entity name are left out.
    EXPECT_EQ(TypesOf(copy), (std::vector{1, 38, 38, 90, 310}));
}

}  // namespace
