// Reading sections and values of .ini files, and writing a value so that it reads back.
#pragma once

#include <optional>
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

// The text to write behind a key's '=' that ReadIniString gives back as exactly this value: the value as it stands, or
// in double quotes where the read would take white space or quotes off its ends. Nothing for a value that no line can
// carry, one that holds a line break or is longer than a read takes.
std::optional<CString> IniValueText(std::wstring_view value);
