// New identifiers for the objects that the module creates.
#pragma once

#include "host/os/cstring.h"

// 36 upper-case characters, 8-4-4-4-12, without braces.
CString CreateGuidString();
CString& CreateGuidString(CString& guid);
