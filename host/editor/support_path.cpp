/*
 * Resolves a file name against an ordered list of folders and returns the first regular file
 * found. The list is built anew for each search, so a change of drawing or support path takes
 * effect at the next call.
 */
#include "host/editor/support_path.h"

#include <filesystem>

#include "host/editor/document.h"
#include "host/os/files.h"
#include "host/os/unicode.h"

namespace fs = std::filesystem;

namespace {

std::vector<CString> supportPath;

std::vector<fs::path> SearchFolders() {
    std::vector<fs::path> folders;
    const AcApDocument* document = acDocManagerPtr()->curDocument();
    if (document && !document->fileName().IsEmpty()) {
        folders.push_back(fs::path(NativePath(document->fileName())).parent_path());
    }
    for (const CString& folder : supportPath) folders.emplace_back(NativePath(folder));
    return folders;
}

}  // namespace

void SetSupportPath(std::vector<CString> folders) {
    supportPath = std::move(folders);
}

int acedFindFile(std::wstring_view name, CString& path) {
    const fs::path file = NativePath(name);
    // An absolute name gets one empty folder, so the loop runs once and tries the name itself.
    for (const fs::path& folder : file.is_absolute() ? std::vector{fs::path()} : SearchFolders()) {
        std::error_code error;
        const fs::path candidate = fs::absolute(folder / file, error);
        // With the error code, a folder that cannot be read counts as a miss instead of throwing.
        if (!fs::is_regular_file(candidate, error)) continue;
        path = FromUtf8(candidate.native());
        return RTNORM;
    }
    return RTERROR;
}
