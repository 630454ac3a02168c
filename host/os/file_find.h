// The files and folders whose names match a pattern.
#pragma once

#include <string_view>
#include <vector>

#include "host/os/cstring.h"

// A range over the matches, ordered by name; "." and ".." are never among them.
class CFileFind {
public:
    struct Match {
        CString path;
        bool isDirectory = false;
    };

    // The last part of the path may hold '*' and '?'. Case does not count, and "NAME.*" also matches a bare NAME.
    explicit CFileFind(std::wstring_view pattern);

    bool IsEmpty() const { return m_matches.empty(); }
    auto begin() const { return m_matches.begin(); }
    auto end() const { return m_matches.end(); }

private:
    std::vector<Match> m_matches;
};
