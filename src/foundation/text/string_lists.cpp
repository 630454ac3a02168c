/*
 * Splits a separated text by collecting the pieces from ForEachPiece, and finds a text by linear
 * search.
 */
#include "foundation/text/string_lists.h"

#include <algorithm>

CStringArray SplitString(std::wstring_view text, wchar_t separator) {
    CStringArray pieces;
    ForEachPiece(text, separator, [&](std::wstring_view piece) { pieces.Add(piece); });
    return pieces;
}

void SplitString(std::wstring_view text, CStringArray& pieces, wchar_t separator) {
    // The new list is complete before the old one goes, so text may view an element of pieces.
    pieces = SplitString(text, separator);
}

int FindStringIndex(const CStringArray& texts, std::wstring_view text) {
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}
