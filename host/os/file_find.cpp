#include "host/os/file_find.h"

#include <algorithm>
#include <filesystem>

#include "host/os/files.h"
#include "host/os/unicode.h"

namespace fs = std::filesystem;

namespace {

bool MatchesWildcards(std::wstring_view name, std::wstring_view pattern) {
    size_t n = 0;
    size_t p = 0;
    size_t afterStar = pattern.npos;
    size_t takenByStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            afterStar = ++p;
            takenByStar = n;
        } else if (p < pattern.size() && (pattern[p] == L'?' || ToLower(pattern[p]) == ToLower(name[n]))) {
            ++p;
            ++n;
        } else if (afterStar != pattern.npos) {
            p = afterStar;
            n = ++takenByStar;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(L'*', p) == pattern.npos;
}

bool Matches(std::wstring_view name, std::wstring_view pattern) {
    if (MatchesWildcards(name, pattern)) return true;
    return pattern.ends_with(L".*") && MatchesWildcards(name, pattern.substr(0, pattern.size() - 2));
}

}  // namespace

CFileFind::CFileFind(std::wstring_view pattern) {
    std::error_code error;
    const fs::path path = fs::absolute(NativePath(pattern), error);
    const CString namePattern = FromUtf8(path.filename().native());
    for (fs::directory_iterator entry(path.parent_path(), error), end; entry != end; entry.increment(error)) {
        if (!Matches(FromUtf8(entry->path().filename().native()), namePattern)) continue;
        m_matches.push_back({FromUtf8(entry->path().native()), entry->is_directory(error)});
    }
    std::ranges::sort(m_matches, {}, &Match::path);
}
