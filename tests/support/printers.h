// Lets failed expectations show texts as texts. Every test gets this header from the build.
#pragma once

#include <ostream>

#include "host/os/cstring.h"
#include "host/os/unicode.h"

inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << ToUtf8(text) << '"';
}
