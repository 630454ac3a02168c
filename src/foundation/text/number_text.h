// Numbers read from text that has either a point or a comma as its decimal separator.
#pragma once

#include <string_view>

#include "host/os/types.h"

// As much of the text as forms a number; 0 when nothing does.
double ParseLocaleDouble(std::wstring_view text);

// Accepts only a text that is a number as a whole, white space around it aside. FALSE leaves the value as it was.
BOOL TryParseNumber(std::wstring_view text, double& value);
