// The whole road, as a user takes it: kestil-host, the module beside it, a drawing and a command.
#include <gmock/gmock.h>

#include "host/database/entities/point.h"
#include "host/os/files.h"
#include "host/os/format.h"
#include "tests/support/catalog_test.h"
#include "tests/support/drawing_test.h"

using testing::MatchesRegex;

namespace {

// Prepares a drawing in this process, saves it and lets a separate host process run the command on
// the saved file, so results come only from its output and exit code.
class TestCommandTest : public DrawingTest {
protected:
    // Runs "test" on a drawing with these stored texts. Each %s of the topology becomes the handle of an entity.
    ProgramResult RunOn(std::wstring_view systems, std::wstring_view topology) {
        const auto handle = [] { return AddToModelSpace(new AcDbPoint()).handle().ascii(); };
        StoreText(L"TEVGIS_SYSTEMS", L"SYSTEM_DEFINITION", systems);
        // The topology is used as a format, so a percent sign meant literally would have to be
        // doubled.
        StoreText(L"TEVX_NETWORKTOPOLOGY", L"XML", FormatText(topology, handle()));
        return RunHost({NativePath(SaveDrawing()), "test"});
    }
};

// Its id matches the entities below whose TG_ID_SYSTEM is "50031", which makes them part of this
// system.
constexpr std::wstring_view kOneSystem = LR"(<gisSystems><gisSystem id="1"/></gisSystems>)";

}  // namespace

TEST_F(TestCommandTest, PrintsTheNetworksOfDrawingsFromAnotherProgram) {
    // Each drawing has its expected output beside it, in a text file of the same name.
    for (const std::string drawing : {"tests/drawings/town", "tests/drawings/town-compressed"}) {
        const ProgramResult result = RunHost({NativePath(SourcePath(drawing + ".dxf")), "test"});
        EXPECT_EQ(result.out, ReadFileBytes(SourcePath(drawing + ".txt")).value()) << drawing;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitCode, 0);
    }
}

// As other programs write them loosely: the dimension style names its text style where a pointer belongs.
TEST_F(TestCommandTest, PrintsTheSameWhereADimensionStyleNamesItsTextStyle) {
    // The text ends right after the name of the record, so what is inserted behind it becomes part
    // of this very record.
    const std::string record = "AcDbDimStyleTableRecord\n  2\nStandard\n";
    for (const std::string drawing : {"tests/drawings/town", "tests/drawings/town-compressed"}) {
        std::string bytes = ReadFileBytes(SourcePath(drawing + ".dxf")).value();
        const size_t at = bytes.find(record);
        ASSERT_NE(at, std::string::npos) << drawing;
        // Group 340 should hold a handle in hexadecimal digits, and "Standard" is none. The output
        // must still equal that of the untouched drawing.
        bytes.insert(at + record.size(), "340\nStandard\n");

        const ProgramResult result = RunHost({NativePath(Folder().Write("loose.dxf", bytes)), "test"});
        EXPECT_EQ(result.out, ReadFileBytes(SourcePath(drawing + ".txt")).value()) << drawing;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitCode, 0);
    }
}

// The drawing is read without the damaged entries, and standard error tells of them.
TEST_F(TestCommandTest, PrintsWithoutTheDictionaryEntriesThatNameNoObjectAndTellsOfThem) {
    const std::string damaged = ReadFileBytes(SourcePath("tests/drawings/damaged-dictionary-entries.dxf")).value();
    std::string undamaged = damaged;
    // The first entry points to something that is no handle at all. The second holds a well-formed
    // handle, but no object has it. Erasing both gives a twin of the drawing without the damage.
    for (const std::string entry : {"  3\nTEVX_DCT_PIPE\n350\nPIPECAT\n", "  3\nMANHOLECAT\n350\n99\n"}) {
        const size_t at = undamaged.find(entry);
        ASSERT_NE(at, std::string::npos) << entry;
        undamaged.erase(at, entry.size());
    }
    const std::string path = NativePath(Folder().Write("damaged.dxf", damaged));
    const ProgramResult result = RunHost({path, "test"});
    const ProgramResult expected = RunHost({NativePath(Folder().Write("undamaged.dxf", undamaged)), "test"});

    // Makes sure that the twin prints a real section, since two empty outputs would be equal as
    // well.
    EXPECT_THAT(expected.out, testing::HasSubstr("\nSection S0, N1 = MH1, N2 = MH0 - Pipe not set!\n"));
    EXPECT_EQ(result.out, expected.out);
    // Each left-out entry gets its own warning with its place in the file. Warnings go to standard
    // error only, so the output and the exit code stay those of a successful run.
    EXPECT_EQ(result.err, "kestil-host: warning: " + path +
                              ": line 98: left out the entry \"TEVX_DCT_PIPE\" of the named-object dictionary: "
                              "\"PIPECAT\" is no handle\n"
                              "kestil-host: warning: " +
                              path +
                              ": line 202: left out the entry \"MANHOLECAT\" of the dictionary \"TEVX_DCT_MANHOLE\" "
                              "(handle 82): no object has the handle 99\n");
    // The twin gives no warnings, so those above come from the two entries alone.
    EXPECT_EQ(expected.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

TEST_F(TestCommandTest, AClientModuleReadsThroughTheConnector) {
    // Here the host is given another module to load, and that module's own command "network" reads
    // the drawing.
    const ProgramResult result = RunHost(
        {"--module", BuiltFile("ListNetwork.arx"), NativePath(SourcePath("examples/mill-lane.dxf")), "network"});
    EXPECT_EQ(result.out,
              "Mill Lane: 4 sections"
              "\n  S1 falls 0.45 m\n  S2 falls 0.55 m\n  S3 falls 0.75 m\n  S4 falls 0.40 m\n");
    EXPECT_EQ(result.exitCode, 0);
}

TEST_F(TestCommandTest, ASectionWithoutNodesOrPipeIsStillListed) {
    // Both ends name nodes that do not exist, and no pipe is given. The names of the nodes are
    // then printed as empty text.
    const std::wstring_view topology =
        LR"(<tpl><ss><s g="G" h="%s" sn="gone" en="gone"><ps><p t="TG_ID_SYSTEM" v="50031"/>)"
        LR"(<p t="TG_NAME" v="5005S1"/></ps></s></ss></tpl>)";
    EXPECT_EQ(RunOn(kOneSystem, topology).out, "Section S1, N1 = , N2 =  - Pipe not set!\n");
    // Sections are printed system by system, so without any system the same topology prints
    // nothing.
    EXPECT_EQ(RunOn(L"<gisSystems/>", topology).out, "");
}

TEST_F(TestCommandTest, WhatThePipeDoesNotGiveIsPrintedAsZero) {
    // A profiled pipe has no diameter, and the section has no level lines.
    StoreText(
        L"TEVX_DCT_PIPE", L"PIPECAT",
        CatalogXml(L"PIPE", ItemXml(L"EGG", {{L"PIPE_TYPE", L"5005PIPETYP3"}, {L"CATALOGITEM_NAME", L"5005Egg"}})));
    // PPR refers to the catalog item "EGG" stored above, so the pipe is found and its name
    // printed, while its diameter and both levels come out as 0.00.
    const std::wstring_view topology =
        LR"(<tpl><ss><s g="G" h="%s" sn="gone" en="gone"><ps><p t="TG_ID_SYSTEM" v="50031"/>)"
        LR"(<p t="TG_NAME" v="5005S1"/><p t="PPR" v="5005EGG"/></ps></s></ss></tpl>)";
    EXPECT_EQ(RunOn(kOneSystem, topology).out,
              "Section S1, N1 = , N2 = , Pipe = Egg (D =  0.00), ll1 =  0.00, ll2 =  0.00, llPos = 8\n");
}

TEST_F(TestCommandTest, UnusableDataGivesOneClearLineAndAFailure) {
    const ProgramResult newer = RunOn(LR"(<gisSystems version="2"/>)", L"");
    // The pattern must match the whole of standard error and allows a line break only at its end,
    // so a second line would fail the test.
    EXPECT_THAT(newer.err, MatchesRegex("[^\n]*Configuration file exception[^\n]*newer than application\n"));
    EXPECT_NE(newer.exitCode, 0);

    // The position consists of a single number, which is not enough for a point. It ends the whole
    // command with a failure instead of leaving out the node.
    const ProgramResult badPosition = RunOn(kOneSystem, LR"(<tpl><ns><n g="G" h="%s" pos="50011.5"/></ns></tpl>)");
    EXPECT_THAT(badPosition.err, MatchesRegex("[^\n]*Data Layer exception[^\n]*Invalid operation\n"));
    EXPECT_NE(badPosition.exitCode, 0);
}
