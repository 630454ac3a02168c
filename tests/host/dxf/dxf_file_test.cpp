/*
 * Writes small DXF texts to disk, reads them into the current drawing and compares what the
 * database then holds with what the text said. Lines, Section, Header and XrecordSection build the
 * text with bars for line ends; Open adds the EOF record, stores the file and opens it.
 * Dictionary, Record and Content look into the current database, so they must run after the
 * drawing under test is opened. Other tests drive the scanner directly, cut or damage files, or
 * save a drawing and read it back. Several expectations contain line numbers, which shift when a
 * helper's text gains or loses a line.
 */
#include "host/dxf/dxf_file.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>

#include "host/database/dictionary.h"
#include "host/database/entities/line.h"
#include "host/database/symbol_tables.h"
#include "host/database/unmodelled.h"
#include "host/database/xrecord.h"
#include "host/dxf/dxf_scanner.h"
#include "host/geometry/extents.h"
#include "host/os/files.h"
#include "host/os/unicode.h"
#include "tests/support/chain_text.h"
#include "tests/support/drawing_test.h"

using testing::HasSubstr;
using testing::Pair;

namespace {

// In these tests a bar stands for the end of a line.
std::string Lines(const std::string& text, const char* lineEnd = "\n") {
    return boost::replace_all_copy(text, "|", lineEnd);
}

std::string Section(const std::string& name, const std::string& content) {
    return "0|SECTION|2|" + name + "|" + content + "0|ENDSEC|";
}

std::string Header(const std::string& version, const std::string& codePage = "ANSI_1252") {
    return Section("HEADER", "9|$ACADVER|1|" + version + "|9|$DWGCODEPAGE|3|" + codePage + "|");
}

// The dictionary OURS with the xrecord KEY, whose handle is C.
std::string XrecordSection(const std::string& groups) {
    // ODD leads to an object of an unmodelled class whose group 40 is no number; the file must
    // still load, so that value may not be parsed. The groups given come behind the xrecord's own
    // 280 and must end with a bar.
    return Section("OBJECTS",
                   "0|DICTIONARY|5|A|330|0|100|AcDbDictionary|3|OURS|350|B|3|ODD|350|D|"
                   "0|DICTIONARY|5|B|330|A|100|AcDbDictionary|3|KEY|350|C|"
                   "0|ODDITY|5|D|330|A|100|AcDbOddity|40|not even a number|"
                   "0|XRECORD|5|C|102|{ACAD_REACTORS|330|B|102|}|330|B|100|AcDbXrecord|280|1|" +
                       groups);
}

class DxfFileTest : public DrawingTest {
protected:
    void Open(const std::string& sections, const char* lineEnd = "\n") {
        // No bar follows EOF, so these files end without a line end.
        OpenDrawing(Folder().Write("in.dxf", Lines(sections + "0|EOF", lineEnd)));
    }

    static AcDbObjectPointer<AcDbDictionary> Dictionary(std::wstring_view name) {
        const AcDbObjectPointer<AcDbDictionary> root(Database()->namedObjectsDictionaryId());
        return AcDbObjectPointer<AcDbDictionary>(root->idAt(name));
    }

    static AcDbObjectPointer<AcDbXrecord> Record(std::wstring_view dictionary, std::wstring_view key) {
        return AcDbObjectPointer<AcDbXrecord>(Dictionary(dictionary)->idAt(key));
    }

    // Every table record, and the tree of dictionaries, with handles and groups.
    static std::string Content(AcDbObjectId id) {
        const AcDbObjectPointer<AcDbObject> object(id);
        // This ends the recursion where an object has no extension dictionary. Nothing guards
        // against a cycle: a dictionary that contained itself would be walked for ever.
        if (!object) return {};
        ads_name name;
        acdbGetAdsName(name, id);
        std::string text = ChainText(acdbEntGet(name)) + " " + ChainText(object->xData()) + "\n";
        if (const auto* dictionary = AcDbDictionary::cast(object.get())) {
            for (const auto& entry : dictionary->entries()) text += Content(entry.id);
        }
        if (const auto* table = AcDbSymbolTable::cast(object.get())) {
            for (const AcDbObjectId record : table->recordIds()) text += Content(record);
        }
        return text + Content(object->extensionDictionary());
    }

    static std::string Content() {
        std::string text = Content(Database()->namedObjectsDictionaryId());
        for (const AcRxClass* table : {AcDbLayerTable::desc(), AcDbLinetypeTable::desc(), AcDbTextStyleTable::desc(),
                                       AcDbDimStyleTable::desc(), AcDbRegAppTable::desc(), AcDbBlockTable::desc()}) {
            text += Content(Database()->symbolTableId(table));
        }
        return text;
    }
};

TEST_F(DxfFileTest, FindsTheStoredTextsAndHandlesOfTheSampleDrawings) {
    OpenSampleDrawing("town.dxf");
    const CString topology = Record(L"TEVX_NETWORKTOPOLOGY", L"XML")->joinedText();
    EXPECT_GE(topology.Find(L"<tpl"), 0);
    EXPECT_TRUE(topology.View().ends_with(L"</tpl>"));

    OpenSampleDrawing("town-compressed.dxf");
    EXPECT_EQ(Record(L"TEVX_NETWORKTOPOLOGY", L"XML")->joinedText(), L"nullData");
    std::string bytes;
    ASSERT_EQ(Dictionary(L"TEVX_NETWORKTOPOLOGY")->getBinaryData(L"XML_BIN", bytes), Acad::eOk);
    EXPECT_TRUE(bytes.starts_with("eJ"));

    const AcDbObjectPointer<AcDbEntity> pipe(IdOfHandle(L"39"));
    ASSERT_TRUE(pipe);
    EXPECT_EQ(pipe->dxfName(), "LINE");
    EXPECT_EQ(pipe->layer(), L"SEWER_PIPE_1");
    EXPECT_EQ(pipe->ownerId(), IdOfHandle(L"17"));
    EXPECT_EQ(Database()->modelSpaceId(), IdOfHandle(L"17"));
}

TEST_F(DxfFileTest, KeepsTextsExactlyInEveryEncodingAndWithEitherLineEnd) {
    const std::string longText(100000, 'x');
    // From AC1021 on the text is UTF-8 and taken as it stands, so \U+0041 stays seven characters.
    // Older files use the header's code page: byte E8 is è in 1252 but č in 1250. There \U+010D
    // becomes č, the surrogates D834 and DD1E join to one character, and \U+12 stays because it
    // lacks four digits.
    const struct {
        std::string header, stored, text;
    } cases[] = {
        {Header("AC1032"), "  č‰ \\U+0041 ^J\t ", "  č‰ \\U+0041 ^J\t "},
        {Header("AC1021"), longText, longText},
        {Header("AC1018"), "", ""},
        {Header("AC1015"), " \x89\xE8\\U+010D\\U+D834\\U+DD1E\\U+12 ", " ‰èč𝄞\\U+12 "},
        {Header("AC1014", "ansi_1250"), "\xE8", "č"},
        {Header("AC1015", "ANSI_932"), "plain \\U+010D", "plain č"},
        {"\xEF\xBB\xBF"
         "999|comment|" +
             Header("AC1032"),
         "0", "0"},
    };
    // ANSI_932 passes while the text is plain ASCII with escapes; RefusesABadFileAndStaysAsItWas
    // shows it refused for other bytes. The last case puts a byte order mark and a 999 comment
    // before the header.
    for (const auto& [header, stored, text] : cases) {
        for (const char* lineEnd : {"\n", "\r\n"}) {
            // The blanks before the code 1 are dropped, while those around the value belong to the
            // text.
            Open(header + XrecordSection("  1|" + stored + "|"), lineEnd);
            EXPECT_EQ(ToUtf8(Record(L"OURS", L"KEY")->joinedText()), text);
        }
    }
}

TEST_F(DxfFileTest, ReadsTheTypedItemsOfAnXrecord) {
    // Groups 10 and 20 join to a point with z 0, and 11, 21 and 31 to (3, 4, 5). Numbers may have
    // blanks, a plus sign or an exponent, so +1.5e1 gives 15, and 3.0 serves as the integer 3. The
    // digits 4a4B are the bytes JK. Group 800 is dropped, and from 1001 on the groups go to the
    // extended data.
    Open(
        XrecordSection("280|7|10|1|20|2|11|3|21|4|31|5|40| +1.5e1 |70|  3.0|102|{OWN|330|B|102|}|310|4a4B|800|odd|"
                       "1001|APP|1071|9|"));
    resbuf* chain = nullptr;
    Record(L"OURS", L"KEY")->rbChain(&chain);
    EXPECT_EQ(ChainText(chain), "280=7 10=(1,2,0) 11=(3,4,5) 40=15 70=3 102={OWN 330=B 102=} 310=JK");
    EXPECT_EQ(ChainText(Record(L"OURS", L"KEY")->xData()), "1001=APP 1071=9");
    EXPECT_FALSE(Dictionary(L"ODD"));
}

TEST_F(DxfFileTest, ReadsEveryHexadecimalDigitOfAByteChunk) {
    // 22 digits give 11 bytes. None of them is zero, which would end the expected literal early.
    Open(XrecordSection("310|0123456789abcdefABCDEF|"));
    EXPECT_EQ(Record(L"OURS", L"KEY")->joinedBytes(), "\x01\x23\x45\x67\x89\xAB\xCD\xEF\xAB\xCD\xEF");
}

TEST_F(DxfFileTest, LoadsAnEntityOfAnUnknownClassAndPassesOverUnknownSections) {
    // The 62 below AcDbEntity is the colour; the one below AcDbPump belongs to the unknown class
    // and must not replace the 3. The handle is written 2f and found as 2F.
    Open(Section("ODD", "0|THING|5|99|") +
         Section("ENTITIES", "0|PUMP|5|2f|100|AcDbEntity|8|Plant|62|3|100|AcDbPump|62|5|1001|NET|1000|P1|"));
    const AcDbObjectPointer<AcDbEntity> pump(IdOfHandle(L"2F"));
    ASSERT_TRUE(pump);
    EXPECT_EQ(pump->dxfName(), "PUMP");
    EXPECT_EQ(pump->layer(), L"Plant");
    EXPECT_EQ(pump->colorIndex(), 3);
    EXPECT_EQ(ChainText(pump->xData(L"NET")), "1001=NET 1000=P1");
    // RTERROR means that the name is registered already: reading the extended data has added NET,
    // though the file has no APPID table.
    EXPECT_EQ(acdbRegApp(L"NET"), RTERROR);
    EXPECT_TRUE(IdOfHandle(L"99").isNull());
}

TEST_F(DxfFileTest, GivesNewHandlesOnlyWhereAnOldFileHasNoneOrRepeatsOne) {
    // Flags of 5 are frozen (1) plus locked (4), and a negative colour means off, so -3 is colour
    // 3 switched off. In a DIMSTYLE group 5 names an arrow block, so ARROW must not be refused as
    // a bad handle. $MODEL_SPACE is the old name of the model space and must not become a block.
    // Group 67 with 1 sends SHEET to the paper space.
    Open(Section("TABLES",
                 "0|TABLE|2|LAYER|0|LAYER|2|HIDDEN|70|5|62|-3|6|CONTINUOUS|0|ENDTAB|"
                 "0|TABLE|2|DIMSTYLE|0|DIMSTYLE|2|STANDARD|5|ARROW|0|ENDTAB|") +
         Section("BLOCKS", "0|BLOCK|2|$MODEL_SPACE|0|ENDBLK|0|BLOCK|2|SYMBOL|10|1|20|2|0|PART|0|ENDBLK|") +
         Section("ENTITIES", "0|NONE|0|FIRST|5|1|0|TWIN|5|1|0|SHEET|5|2|67|1|"));

    // NONE, FIRST and TWIN, in file order. FIRST keeps its handle 1; NONE has no handle and TWIN
    // repeats 1, so both get new ones. The layer, read earlier without a handle, must not end up
    // with the 1 either.
    const std::vector<AcDbObjectId> ids = ModelSpaceIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(IdOfHandle(L"1"), ids[1]);
    for (const AcDbObjectId id : ids) EXPECT_EQ(IdOfHandle(id.handle().ascii()), id);
    EXPECT_EQ(AcDbObjectPointer<AcDbEntity>(IdOfHandle(L"2"))->ownerId(), Database()->paperSpaceId());

    const AcDbObjectPointer<AcDbLayerTableRecord> layer(Database()->symbolId<AcDbLayerTable>(L"hidden"));
    EXPECT_TRUE(layer->isOff() && layer->isFrozen() && layer->isLocked());
    EXPECT_EQ(layer->color().colorIndex(), 3);
    const AcDbObjectPointer<AcDbBlockTableRecord> symbol(Database()->symbolId<AcDbBlockTable>(L"symbol"));
    EXPECT_EQ(symbol->origin(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(symbol->entityIds().size(), 1u);
    EXPECT_TRUE(Database()->symbolId<AcDbBlockTable>(L"$MODEL_SPACE").isNull());
    EXPECT_TRUE(Database()->groupDictionaryId().isValid());
}

TEST_F(DxfFileTest, ListsARecordOnceAndWhereItIsLastDefined) {
    // The point names layer B before the table defines it, and C is defined twice. B still takes
    // its place from the table and C that of its second definition. Layer 0 comes first although
    // the file does not mention it.
    Open(Section("ENTITIES", "0|POINT|8|B|") + Section("TABLES", "0|LAYER|2|C|0|LAYER|2|A|0|LAYER|2|B|0|LAYER|2|C|"));
    const auto layer = [](std::wstring_view name) { return Database()->symbolId<AcDbLayerTable>(name); };
    const AcDbObjectPointer<AcDbLayerTable> table(Database()->symbolTableId(AcDbLayerTable::desc()));
    EXPECT_THAT(table->recordIds(), testing::ElementsAre(layer(L"0"), layer(L"A"), layer(L"B"), layer(L"C")));
}

TEST_F(DxfFileTest, ADictionaryKeyNamesOnlyTheEntryBehindIt) {
    // The second 350 has no key in front of it, so it is neither taken as an entry nor refused for
    // not being a handle.
    Open(Section("OBJECTS", "0|DICTIONARY|5|A|3|OURS|350|B|350|no handle|0|DICTIONARY|5|B|330|A|"));
    EXPECT_EQ(Dictionary(L"OURS")->objectId(), IdOfHandle(L"B"));
}

// Some programs write a name where a pointer belongs, such as the text style of a dimension style.
TEST_F(DxfFileTest, TakesAPointerThatHoldsANameForNoReference) {
    OpenSampleDrawing("named-text-style.dxf");
    const AcDbObjectPointer<AcDbDimStyleTableRecord> style(Database()->symbolId<AcDbDimStyleTable>(L"Standard"));
    ASSERT_TRUE(style);
    EXPECT_EQ(style->realSetting(41, 0.0), 2.5);
    ASSERT_EQ(ModelSpaceIds().size(), 1u);
    EXPECT_EQ(AcDbObjectPointer<AcDbLine>(ModelSpaceIds().front())->endPoint(), AcGePoint3d(4, 3, 0));

    // The name turns into the null handle 0, but its group stays in the chain.
    Open(XrecordSection("340|Standard|340|B|"));
    resbuf* chain = nullptr;
    Record(L"OURS", L"KEY")->rbChain(&chain);
    EXPECT_EQ(ChainText(chain), "340=0 340=B");
}

// Such an entry is left out, and the read tells which entry of which dictionary it was and where the file holds it.
TEST_F(DxfFileTest, TellsOfTheDictionaryEntriesThatNameNoObject) {
    OpenSampleDrawing("damaged-dictionary-entries.dxf");
    const std::string path = ToUtf8(SourcePath("tests/drawings/damaged-dictionary-entries.dxf"));
    const auto warnings = [] {
        std::vector<std::string> lines;
        for (const CString& warning : Database()->readWarnings()) lines.push_back(ToUtf8(warning));
        return lines;
    };
    EXPECT_THAT(warnings(),
                testing::ElementsAre(path + ": line 98: left out the entry \"TEVX_DCT_PIPE\" of the "
                                            "named-object dictionary: \"PIPECAT\" is no handle",
                                     path + ": line 202: left out the entry \"MANHOLECAT\" of the dictionary "
                                            "\"TEVX_DCT_MANHOLE\" (handle 82): no object has the handle 99"));
    EXPECT_FALSE(Dictionary(L"TEVX_DCT_PIPE"));
    EXPECT_EQ(Dictionary(L"TEVX_DCT_MANHOLE")->numEntries(), 0);
    EXPECT_TRUE(Record(L"TEVX_NETWORKTOPOLOGY", L"XML"));

    // An entry that names an object of a kind that is not modelled is no loss. Of many, the first few are told.
    std::string entries;
    for (int entry = 1; entry <= 7; ++entry) entries += "3|LOST|350|F" + std::to_string(entry) + "|";
    Open(Section("OBJECTS",
                 "0|DICTIONARY|5|A|330|0|100|AcDbDictionary|3|ODD|350|D|0|ODDITY|5|D|330|A|"
                 "0|DICTIONARY|5|E|330|D|100|AcDbDictionary|" +
                     entries));
    // Five entries are told one by one, and the sixth line sums up the other two of the seven.
    ASSERT_EQ(warnings().size(), 6u);
    EXPECT_THAT(warnings().front(),
                testing::EndsWith(": line 34: left out the entry \"LOST\" of the dictionary with the handle E: "
                                  "no object has the handle F1"));
    EXPECT_THAT(warnings().back(), testing::EndsWith(": left out 2 more dictionary entries that name no object"));
}

TEST_F(DxfFileTest, LongChainsOfBlocksAndDictionariesDoNotOverflowTheStack) {
    constexpr int kBlocks = 300, kDictionaries = 100'000;
    std::string blocks, dictionaries;
    for (int link = 1; link <= kDictionaries; ++link) {
        // The decimal digits are read as hexadecimal handles, which stay distinct. The last block
        // and the last dictionary point to a next one that does not exist.
        const std::string self = std::to_string(link), next = std::to_string(link + 1);
        if (link <= kBlocks) blocks += "0|BLOCK|2|" + self + "|0|INSERT|2|" + next + "|";
        // Each dictionary is the extension dictionary of the one before, so a reader or writer
        // that recursed for each link would go 100000 calls deep.
        dictionaries += "0|DICTIONARY|5|" + self + "|102|{ACAD_XDICTIONARY|360|" + next + "|102|}|";
    }
    Open(Section("BLOCKS", blocks) + Section("ENTITIES", "0|INSERT|2|1|0|INSERT|2|200|") +
         Section("OBJECTS", dictionaries));

    AcDbExtents box;
    // INSERT 1 leads through 300 nested blocks and is refused; INSERT 200 leads through 101 and is
    // measured. The depth limit has to lie between the two.
    EXPECT_EQ(AcDbObjectPointer<AcDbEntity>(ModelSpaceIds()[0])->getGeomExtents(box), Acad::eSelfReference);
    EXPECT_EQ(AcDbObjectPointer<AcDbEntity>(ModelSpaceIds()[1])->getGeomExtents(box), Acad::eOk);
    OpenDrawing(SaveDrawing());
    EXPECT_TRUE(IdOfHandle(L"100000").isValid());
}

TEST_F(DxfFileTest, RefusesABadFileAndStaysAsItWas) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1: the file is cut off"},
        {"Dear reader|", "line 1: a group code was expected"},
        {"5|1|", "line 1: this is not the start of a DXF file"},
        {"0|SECTION|2|ENTITIES|0|PUMP|8|", "line 8: the file is cut off"},
        {Section("ENTITIES", ""), "line 7: the file is cut off"},
        {"0|SECTION|2|ENTITIES|0|EOF|", "line 6: the section before has no end"},
        {"0|PUMP|0|EOF|", "line 2: a section was expected"},
        {Section("ENTITIES", "0|PUMP|48|1,5|"), "line 8: a number was expected"},
        {Section("ENTITIES", "0|PUMP|5|XY|"), "line 8: a handle was expected"},
        {Section("ENTITIES", "0|PUMP|1001|A|1004|ABC|"), "line 10: pairs of hexadecimal digits"},
        {Section("ENTITIES", "0|PUMP|1001|A|1004|AB+1|"), "line 10: pairs of hexadecimal digits"},
        {Section("ENTITIES", "0|PUMP|1001|A|1004|0g|"), "line 10: pairs of hexadecimal digits"},
        {Section("BLOCKS", "0|PUMP|"), "line 6: an entity stands outside a block"},
        {Header("AC1015", "ANSI_932") + Section("ENTITIES", "0|PUMP|8|\x83\x41|"), "line 22: the drawing's code page"},
        {"AC1032", "a DWG file cannot be read; export the drawing as a text DXF"},
        {"Drawing Binary DXF\r\n\x1A", "a binary DXF file cannot be read; export the drawing as a text DXF"},
    };
    // The entity is there before the first bad file, and the same database takes all of them, so a
    // read that cleared or filled it before failing would show at the end.
    const AcDbObjectId kept = AddToModelSpace(new UnmodelledEntity("THING"));
    for (const auto& [content, message] : cases) {
        EXPECT_NE(Database()->readDwgFile(Folder().Write("bad.dxf", Lines(content))), Acad::eOk);
        EXPECT_THAT(ToUtf8(Database()->readError()), HasSubstr(message));
    }
    EXPECT_EQ(ModelSpaceIds(), std::vector{kept});
}

// A group code is a signed 16-bit number: 32767 and -32768 pass, 32768 does not. Blanks or tabs in
// front, leading zeros, a blank behind and one \r are accepted; a plus sign, an inner blank or a
// second \r are not.
TEST(DxfScannerTest, ReadsAGroupCodeHoweverItIsWritten) {
    // The third line of a file, and the code read from it or the error.
    const std::pair<std::string, std::string> cases[] = {
        {"10", "10"},
        {"  10", "10"},
        {"\t 10", "10"},
        {"10 ", "10"},
        {"10\r", "10"},
        {"10 \r", "10"},
        {"0010", "10"},
        {"1071", "1071"},
        {"00001071", "1071"},
        {"32767", "32767"},
        {"-1", "-1"},
        {"-32768", "-32768"},
        {"32768", "line 3: a group code was expected"},
        {"+5", "line 3: a group code was expected"},
        {"1 0", "line 3: a group code was expected"},
        {"10\r\r", "line 3: a group code was expected"},
        {"", "line 3: a group code was expected"},
        {" ", "line 3: a group code was expected"},
        {"1e1", "line 3: a group code was expected"},
        {"10\rx", "line 3: a group code was expected"},
    };
    for (const auto& [form, expected] : cases) {
        std::string read;
        try {
            const std::string bytes = "0\nSECTION\n" + form + "\nvalue\n0\nEOF\n";
            DxfScanner scanner(bytes);
            DxfRecord record;
            scanner.Read(record);
            ASSERT_EQ(record.groups.size(), 1u) << form;
            EXPECT_EQ(record.groups[0].value, "value");
            EXPECT_EQ(record.groups[0].line, 4u);
            read = std::to_string(record.groups[0].code);
            scanner.Read(record);
            EXPECT_EQ(record.type, "EOF");
            EXPECT_EQ(record.line, 6u);
        } catch (const DxfError& error) {
            read = error.what();
        }
        EXPECT_EQ(read, expected) << form;
    }
    // A code on the last line, with or without its line end.
    for (const char* end : {"", "\r", "\n", "\r\n"}) {
        const std::string bytes = std::string("0\nSECTION\n10") + end;
        DxfRecord record;
        EXPECT_THAT([&] { DxfScanner(bytes).Read(record); },
                    testing::ThrowsMessage<DxfError>(HasSubstr("line 4: the file is cut off")))
            << end;
    }
}

TEST_F(DxfFileTest, RefusesASampleDrawingWhereverItIsCut) {
    const std::string whole = *ReadFileBytes(SourcePath("tests/drawings/town-compressed.dxf"));
    // The search runs from the back so that the bound is the last EOF. Each cut ends before its
    // first letter, so even the longest one must throw; length 0 tries the empty text.
    for (size_t length = 0; length < whole.rfind("EOF"); length += 397) {
        AcDbDatabase database(false);
        EXPECT_THROW(ReadDxf(whole.substr(0, length), database), DxfError) << length;
    }
}

TEST_F(DxfFileTest, TakesTheExportOfADwgThatIsMissingOrReal) {
    const auto layerOfDrawing = [&] {
        AcDbDatabase side(false);
        return side.readDwgFile(Folder().Path("a.dwg")) == Acad::eOk ? SymbolNameOf(side.clayer()) : L"unread";
    };
    const auto drawingOnLayer = [](const std::string& name) {
        return Lines(Section("HEADER", "9|$CLAYER|8|" + name + "|") + "0|EOF|");
    };
    // The steps build on one another in one folder: no file at all, then the DXF alone, then a
    // real DWG beside it, where the DXF is still taken, and last a DXF text under the DWG name,
    // which wins over the export.
    EXPECT_EQ(layerOfDrawing(), L"unread");
    Folder().Write("a.dxf", drawingOnLayer("export"));
    EXPECT_EQ(layerOfDrawing(), L"export");
    Folder().Write("a.dwg", "AC1032");
    EXPECT_EQ(layerOfDrawing(), L"export");
    Folder().Write("a.dwg", drawingOnLayer("renamed"));
    EXPECT_EQ(layerOfDrawing(), L"renamed");
}

TEST_F(DxfFileTest, WrittenDrawingPassesTheAuditAndReadsBackTheSame) {
    for (const char* sample : {"", "town.dxf", "town-compressed.dxf"}) {
        SCOPED_TRACE(sample);
        if (*sample) OpenSampleDrawing(sample);
        StoreText(L"OURS", L"KEY", L" č‰ \\U+0041 ^ ");
        acdbRegApp(L"NET");
        {
            // The braces close the layer again before Content and SaveDrawing read the drawing.
            const AcDbObjectPointer<AcDbLayerTableRecord> layer(Database()->clayer(), AcDb::kForWrite);
            layer->setIsOff(true);
            // 200 bytes are more than the 127 that one binary group of a DXF file holds, so they
            // must be split in writing and joined in reading.
            layer->setBinaryData(L"BYTES", std::string(200, 'b'));
            // Such coordinates need up to 17 significant digits to come back as the same doubles.
            layer->setXData(
                ResbufChain(acutBuildList(1001, L"NET", 1010, AcGePoint3d(5e6 + 0.1, 1.0 / 3, -1e-9))).get());
        }
        const std::string before = Content();
        const CString path = SaveDrawing();
        EXPECT_TRUE(PassesDxfAudit(path));
        OpenDrawing(path);
        EXPECT_EQ(Content(), before);
    }
}

TEST_F(DxfFileTest, WriterReportsWhatItLeavesOut) {
    // The two pumps and the ODDITY are of unmodelled classes and are not written. The xrecord
    // refers to handle 20, one of those pumps, and the audit must pass all the same.
    Open(Section("BLOCKS", "0|BLOCK|2|*Paper_Space0|0|ENDBLK|") + Section("ENTITIES", "0|PUMP|5|20|0|PUMP|5|21|") +
         XrecordSection("330|20|"));
    // A DXF value is a single line, so the line break cannot be written as it is and is counted
    // instead.
    StoreText(L"OURS", L"TEXT", L"two\nlines");
    const DxfWriteResult result = WriteDxfFile(*Database(), Folder().Path("out.dxf"));
    EXPECT_EQ(result.status, Acad::eOk);
    EXPECT_THAT(result.leftOut, testing::ElementsAre(Pair("ODDITY", 1), Pair("PUMP", 2), Pair("further paper space", 1),
                                                     Pair("line breaks of a text", 1)));
    EXPECT_TRUE(PassesDxfAudit(Folder().Path("out.dxf")));

    EXPECT_EQ(WriteDxfFile(*Database(), Folder().Path("no/such/folder.dxf")).status, Acad::eFileAccessErr);
}

}  // namespace
