// Lists of texts: splitting a separated list, and finding a text in one.
#pragma once

#include <string_view>

#include "host/os/string_array.h"

// Empty pieces are dropped, and nothing is trimmed.
CStringArray SplitString(std::wstring_view text, wchar_t separator);
void SplitString(std::wstring_view text, CStringArray& pieces, wchar_t separator);

// The first index of exactly that text, or -1.
int FindStringIndex(const CStringArray& texts, std::wstring_view text);
