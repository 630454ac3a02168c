// The name and version of the host that runs the module.
#pragma once

#include "host/os/cstring.h"
#include "host/os/types.h"

// Always TRUE; the version is empty when the host does not tell it.
BOOL GetHostVersion(CString& applicationName, CString& version);

bool IsHostVersionAbove(double version);
