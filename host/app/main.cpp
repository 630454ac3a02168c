// The command line of kestil-host.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/app/host_run.h"
#include "host/os/code_page.h"
#include "host/os/format.h"
#include "host/os/large_pages.h"
#include "host/os/unicode.h"

namespace {

constexpr int kUsageError = 2;

// The module that the program loads unasked, when it lies beside the program.
std::vector<std::string> BundledModules() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error).replace_filename("KestilInterface.arx");
    if (error || !std::filesystem::exists(path, error)) return {};
    return {path.native()};
}

void AppendTexts(std::vector<CString>& texts, const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) texts.push_back(FromUtf8(argument));
}

}  // namespace

int main(int argc, char** argv) {
    PreferLargePagesForHeap();

    std::string drawing;
    std::vector<std::string> modules, supportFolders, commands;
    int codePage = 0;

    CLI::App app("Opens a drawing, loads modules and runs their commands. The drawing is never changed.",
                 "kestil-host");
    app.add_option("--module", modules, "A module to load after KestilInterface.arx; may be repeated")
        ->type_name("FILE")
        ->allow_extra_args(false);
    app.add_option("--support", supportFolders, "A folder to search after the drawing's own; may be repeated")
        ->type_name("DIR")
        ->allow_extra_args(false);
    const CLI::Option* codePageOption =
        app.add_option("--code-page", codePage, "The single-byte ANSI code page (default 1252)")->type_name("N");
    app.add_option("DRAWING", drawing, "A text DXF file")->type_name("")->required();
    app.add_option("COMMAND", commands, "The commands to run, in order")->type_name("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        ReportFailure(FormatText(L"%s (see --help)", FromUtf8(error.what())));
        return kUsageError;
    }
    if (*codePageOption && !SetAnsiCodePage(codePage)) {
        ReportFailure(FormatText(L"%d is not a single-byte code page", codePage));
        return kUsageError;
    }

    HostOptions options;
    options.drawing = FromUtf8(drawing);
    AppendTexts(options.modules, BundledModules());
    AppendTexts(options.modules, modules);
    AppendTexts(options.supportFolders, supportFolders);
    AppendTexts(options.commands, commands);
    return RunDrawing(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
