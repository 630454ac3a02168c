#include "host/os/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "host/os/large_pages.h"
#include "host/os/unicode.h"

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

int lastError = 0;

template <class Result>
Result Fail(Result result, int error = errno) {
    lastError = error;
    return result;
}

bool WriteToDisk(FILE* file, std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file) != 1) return false;
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

}  // namespace

std::string NativePath(std::wstring_view path) {
    std::string native = ToUtf8(path);
    std::ranges::replace(native, '\\', '/');
    return native;
}

uint32_t GetFileAttributesW(std::wstring_view path) {
    std::error_code error;
    const fs::file_status status = fs::status(NativePath(path), error);
    if (!fs::exists(status)) return INVALID_FILE_ATTRIBUTES;
    return fs::is_directory(status) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL CreateDirectoryW(std::wstring_view path) {
    std::error_code error;
    return fs::create_directory(NativePath(path), error);
}

std::optional<std::string> ReadFileBytes(std::wstring_view path) {
    const File file(std::fopen(NativePath(path).c_str(), "rb"));
    if (!file) return Fail(std::nullopt);
    std::string bytes;
    std::error_code unknownSize;
    if (const auto size = fs::file_size(NativePath(path), unknownSize); !unknownSize) bytes.reserve(size);
    PreferLargePages(bytes.data(), bytes.capacity());
    std::array<char, 65536> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get())) return Fail(std::nullopt);
    return bytes;
}

bool ReplaceFileBytes(std::wstring_view path, std::string_view bytes) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(NativePath(path), error);  // A link stays a link.
    if (error || !target.has_filename()) return Fail(false, error ? error.value() : ENOENT);
    const fs::file_status old = fs::status(target, error);
    if (fs::exists(old) && !fs::is_regular_file(old)) return Fail(false, fs::is_directory(old) ? EISDIR : EINVAL);
    if (fs::exists(old) && access(target.c_str(), W_OK) != 0) return Fail(false);

    const std::string beside = target.native() + "." + std::to_string(getpid()) + ".new";
    const File file(std::fopen(beside.c_str(), "wbx"));
    if (!file) return Fail(false);
    if (fs::exists(old)) fs::permissions(beside, old.permissions(), error);
    if (WriteToDisk(file.get(), bytes) && std::rename(beside.c_str(), target.c_str()) == 0) return true;
    const int reason = errno;
    fs::remove(beside, error);
    return Fail(false, reason);
}

CString GetFileError() {
    return FromUtf8(std::strerror(lastError));
}
