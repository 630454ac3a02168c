// Reading .ini files. Names ignore case, the first section or key of a name counts, and ';' starts a comment line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/os/string_array.h"

// A file is UTF-16 when it has that byte-order mark, UTF-8 when it is valid as such, and ANSI otherwise.
CString DecodePrivateProfile(std::string_view bytes);
// A changed text in the encoding of the old bytes. Other programs read a file without a mark in the ANSI code page, so
// it stays there unless it already held UTF-8 beyond ASCII. Nothing when that encoding cannot hold the text.
std::optional<std::string> EncodePrivateProfile(std::wstring_view text, std::string_view oldBytes);

// A missing file is empty. Results are cut to what a buffer of `capacity` characters holds, with a NUL behind each text
// and each list.
CStringArray GetPrivateProfileSectionNamesW(size_t capacity, std::wstring_view path);
CStringArray GetPrivateProfileSectionW(std::wstring_view section, size_t capacity, std::wstring_view path);

// The value comes without the white space and the pair of quotes around it.
CString GetPrivateProfileStringW(std::wstring_view section, std::wstring_view key, std::wstring_view defaultValue,
                                 size_t capacity, std::wstring_view path);
