// Reading sections and values of .ini files.
#pragma once

#include <string_view>

#include "host/os/string_array.h"
#include "host/os/types.h"

// Both answer the count. When there is nothing to list, the array stays as it was.
int GetIniSectionNames(std::wstring_view path, CStringArray& names);
int GetIniSection(std::wstring_view path, std::wstring_view section, CStringArray& lines);

// Reads the key BASE_KEY of the section BASE_SECTION from BASE.ini on the host's search path. TRUE for a value that is
// not empty. Without the file, the value stays as it was.
BOOL ReadIniString(std::wstring_view baseName, std::wstring_view sectionWord, std::wstring_view keyWord,
                   CString& value);
