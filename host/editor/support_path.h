// The folders in which the host looks for configuration files and symbol drawings.
#pragma once

#include <string_view>
#include <vector>

#include "host/database/group_codes.h"
#include "host/os/cstring.h"

void SetSupportPath(std::vector<CString> folders);

// The full path of a file: an absolute name as it is, any other in the current drawing's folder and then along the
// support path. RTNORM, or RTERROR with the path untouched.
int acedFindFile(std::wstring_view name, CString& path);
