// Creating, testing and searching folders.
#pragma once

#include <string_view>

#include "host/os/string_array.h"
#include "host/os/types.h"

// Creates every missing folder of the path. TRUE only when the last one was created now.
BOOL CreateNestedDirectories(std::wstring_view path);

// Whether the path names a folder or, without the flag, a file.
BOOL PathExists(std::wstring_view path, int isDirectory);

// Appends the full paths of the matches. A folder that matches is searched too, and listed behind what it holds.
void FindFilesRecursive(std::wstring_view folder, std::wstring_view pattern, CStringArray& paths);
