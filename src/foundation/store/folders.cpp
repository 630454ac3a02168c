#include "foundation/store/folders.h"

#include "host/os/file_find.h"
#include "host/os/files.h"

namespace {

bool IsSeparator(wchar_t character) {
    return character == L'\\' || character == L'/';
}

}  // namespace

BOOL CreateNestedDirectories(std::wstring_view path) {
    for (size_t end = 1; end < path.size(); ++end) {
        if (IsSeparator(path[end])) CreateDirectoryW(path.substr(0, end));
    }
    return CreateDirectoryW(path);
}

BOOL PathExists(std::wstring_view path, int isDirectory) {
    const uint32_t attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return FALSE;
    return ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == (isDirectory != 0);
}

void FindFilesRecursive(std::wstring_view folder, std::wstring_view pattern, CStringArray& paths) {
    CString search = folder;
    if (folder.empty() || !IsSeparator(folder.back())) search += L'\\';
    for (const CFileFind::Match& match : CFileFind(search + pattern)) {
        if (match.isDirectory) FindFilesRecursive(match.path, pattern, paths);
        paths.Add(match.path);
    }
}
