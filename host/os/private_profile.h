// Reading .ini files. Names ignore case, the first section or key of a name counts, and ';' starts a comment line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/os/string_array.h"

// A file is UTF-16 when it has that byte-order mark, UTF-8 when it is valid as such, and ANSI otherwise.
CString DecodePrivateProfile(std::string_view bytes);
// A changed text in bytes that read back as that text. A file with a byte-order mark keeps its encoding, and one that
// held UTF-8 beyond ASCII stays UTF-8. Other programs read a file without a mark in the ANSI code page, so a plain file
// stays there where its bytes read back; where they do not, it turns to UTF-8 only when `unchanged`, what the change
// kept of the file, is ASCII, which reads alike in both. Nothing when no such encoding gives the text back.
std::optional<std::string> EncodePrivateProfile(std::wstring_view text, std::string_view oldBytes,
                                                std::wstring_view unchanged);

// A missing file is empty. Results are cut to what a buffer of `capacity` characters holds, with a NUL behind each text
// and each list.
CStringArray GetPrivateProfileSectionNamesW(size_t capacity, std::wstring_view path);
CStringArray GetPrivateProfileSectionW(std::wstring_view section, size_t capacity, std::wstring_view path);

// The value comes without the white space and the pair of quotes around it.
CString GetPrivateProfileStringW(std::wstring_view section, std::wstring_view key, std::wstring_view defaultValue,
                                 size_t capacity, std::wstring_view path);
// What that read answers for a key whose line holds `written` after its '='.
CString PrivateProfileValue(std::wstring_view written, size_t capacity);
