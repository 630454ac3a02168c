/*
 * Runs the host program with various arguments and judges it by its output, error text and exit
 * code alone. The greeting module prints a mark at each stage of its life, so one output string
 * shows the order of loading, commands and unloading. Further tests cover the code page, the
 * search for support files and the reporting of failures.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "host/os/files.h"
#include "host/os/unicode.h"
#include "tests/support/programs.h"
#include "tests/support/temp_folder.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kTown = ToUtf8(SourcePath("tests/drawings/town.dxf"));
const std::string kGreeting = BuiltFile("greeting_module.arx");

TEST(HostProgram, LoadsAModuleOnceRunsItsCommandsAndUnloadsIt) {
    // The module is named twice but prints [init] once. GREET and hallo produce the same line, and
    // other tests call the command as greet, so its case does not matter.
    const ProgramResult result = RunHost({"--module", kGreeting, "--module", kGreeting, kTown, "GREET", "hallo"});
    EXPECT_EQ(result.out,
              "[init][load drawing]\nGrüße, 100% from è\nGrüße, 100% from è[unload drawing][unload][freed]\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

TEST(HostProgram, PrintsNothingOfItsOwn) {
    const ProgramResult result = RunHost({kTown});
    EXPECT_EQ(result.out + result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

TEST(HostProgram, UsesTheGivenCodePage) {
    // The module that printed è by default prints č here: byte E8 means è in page 1252 and č in
    // 1250.
    EXPECT_THAT(RunHost({"--code-page", "1250", "--module", kGreeting, kTown, "greet"}).out, HasSubstr("from č"));
}

TEST(HostProgram, SearchesTheDrawingsFolderAndThenEachSupportFolder) {
    const TempFolder folder;
    const auto path = [&](const char* name) { return ToUtf8(folder.Path(name)); };
    // Works on a copy of the drawing, because the drawing's own folder is searched too and
    // receives a wanted.ini below.
    folder.Write("drawing/a.dxf", *ReadFileBytes(FromUtf8(kTown)));
    const auto locate = [&] {
        return RunHost({"--support", path("one"), "--support", path("two"), "--module", kGreeting,
                        path("drawing/a.dxf"), "locate"})
            .out;
    };
    EXPECT_THAT(locate(), HasSubstr("nowhere"));
    // The files appear in the reverse of the search order and the earlier ones stay, so each new
    // file has to win over those already there.
    for (const char* name : {"two/wanted.ini", "one/wanted.ini", "drawing/wanted.ini"}) {
        folder.Write(name, "");
        EXPECT_THAT(locate(), HasSubstr(path(name)));
    }
}

TEST(HostProgram, ReportsEachFailureInOneLine) {
    const TempFolder folder;
    const std::string dwg = ToUtf8(folder.Write("real.dwg", "AC1032"));
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "DRAWING is required"},
        {{"--code-page", "932", kTown}, "932 is not a single-byte code page"},
        {{"missing.dxf"}, "missing.dxf: no such file"},
        {{ToUtf8(folder.Path())}, "cannot be read"},
        {{dwg}, "export the drawing as a text DXF"},
        {{"--module", "missing.arx", kTown}, "missing.arx"},
        {{"--module", BuiltFile("libkestil-host.so"), kTown}, "no acrxEntryPoint"},
        {{"--module", BuiltFile("refusing_module.arx"), kTown}, "refused to start"},
        {{kTown, "nonsense"}, "unknown command \"nonsense\""},
        {{"--module", kGreeting, kTown, "complain"}, "\"complain\" failed: first line second line"},
        {{"--module", kGreeting, kTown, "break"}, "\"break\" failed: broken"},
    };
    for (const auto& [arguments, message] : cases) {
        const ProgramResult result = RunHost(arguments);
        EXPECT_THAT(result.err, HasSubstr(message));
        // The message of "complain" speaks of two lines and must still arrive as one.
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << message;
    }
}

TEST(HostProgram, StopsAtAFailedCommandAndStillUnloads) {
    const ProgramResult result = RunHost({"--module", kGreeting, kTown, "complain", "greet"});
    // greet prints "100%", so its absence shows that the command after the failed one did not run.
    EXPECT_THAT(result.out, Not(HasSubstr("100%")));
    EXPECT_THAT(result.out, EndsWith("[unload][freed]\n"));
}

}  // namespace
