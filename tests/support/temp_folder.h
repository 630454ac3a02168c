// A folder of a test's own for real files, removed with the test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/os/cstring.h"

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Root() const { return m_root; }

    // The full path of a name in the folder; without a name, the folder with a closing separator.
    CString Path(std::string_view name = {}) const;

    // Creates the file and the folders above it, and answers its full path.
    CString Write(std::string_view name, std::string_view bytes) const;

    // The file's bytes; empty when it is missing.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path m_root;
};

// The full path of a file of the source tree, such as "tests/drawings/town.dxf".
CString SourcePath(std::string_view name);
