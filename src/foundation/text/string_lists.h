// Lists of texts: splitting and joining a separated list, and finding a text in one.
#pragma once

#include <algorithm>
#include <string_view>

#include "host/os/string_array.h"

// Empty pieces are dropped, and nothing is trimmed.
CStringArray SplitString(std::wstring_view text, wchar_t separator);
void SplitString(std::wstring_view text, CStringArray& pieces, wchar_t separator);

// The same pieces as views, handed to `visit` one by one.
template <class Visit>
void ForEachPiece(std::wstring_view text, wchar_t separator, Visit visit) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) visit(text.substr(start, end - start));
        start = end + 1;
    }
}

// No separator follows the last text.
inline CString JoinStrings(const CStringArray& texts, wchar_t separator) {
    CString joined;
    for (int i = 0; i < texts.GetSize(); ++i) {
        if (i > 0) joined += separator;
        joined += texts[i];
    }
    return joined;
}

// The first index of exactly that text, or -1.
int FindStringIndex(const CStringArray& texts, std::wstring_view text);
