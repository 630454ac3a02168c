/*
 * Makes a uniquely named folder for one test, resolves names within it, and removes it with its
 * contents at the end.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "host/os/files.h"
#include "host/os/unicode.h"

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kestil-test-XXXXXX";
    // mkdtemp replaces the six X characters in place, so the name is final only after the call.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    m_root = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

CString TempFolder::Path(std::string_view name) const {
    return FromUtf8((m_root / name).native());
}

CString TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories((m_root / name).parent_path());
    // The temporary stream closes with this statement, so its buffer is flushed before the path is
    // returned.
    std::ofstream(m_root / name, std::ios::binary) << bytes;
    return Path(name);
}

std::string TempFolder::Read(std::string_view name) const {
    return ReadFileBytes(Path(name)).value_or("");
}

CString SourcePath(std::string_view name) {
    return FromUtf8((std::filesystem::path(KESTIL_SOURCE_DIR) / name).native());
}
