// Files and folders. In every path a backslash is a separator, like a slash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/os/cstring.h"
#include "host/os/types.h"

// The path as the system takes it.
std::string NativePath(std::wstring_view path);

inline constexpr uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr uint32_t INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

uint32_t GetFileAttributesW(std::wstring_view path);

// TRUE only when the folder was created now.
BOOL CreateDirectoryW(std::wstring_view path);

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFileBytes(std::wstring_view path);

// Writes beside the file and then takes its place in one step, so a failure leaves the old file as it was.
bool ReplaceFileBytes(std::wstring_view path, std::string_view bytes);

// The system's message for the last failure of those two.
CString GetFileError();
