// Numbers read from text that has either a point or a comma as its decimal separator.
#pragma once

#include <string_view>

#include "host/os/types.h"

// As much of the text as forms a number; 0 when nothing does.
double ParseLocaleDouble(std::wstring_view text);

// As much of the text as forms a decimal number: blanks, a sign, digits with a point and a fraction, an exponent.
// 0 when nothing does, as for "inf", "nan" and the other words that a runtime library may take for a number, and when
// the number is beyond every double, as "1e999" is.
double ParseDecimalReal(std::wstring_view text);

// Accepts only a text that is a number as a whole, white space around it aside. FALSE leaves the value as it was.
BOOL TryParseNumber(std::wstring_view text, double& value);
