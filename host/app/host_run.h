// One run of kestil-host: a drawing is opened, modules are loaded, commands are run, and all is closed again.
#pragma once

#include <vector>

#include "host/os/cstring.h"

struct HostOptions {
    CString drawing;
    std::vector<CString> modules;
    std::vector<CString> supportFolders;
    std::vector<CString> commands;
};

// What modules print goes to standard output. The first failure ends the run with one line on standard error, and the
// answer is false.
bool RunDrawing(const HostOptions& options);

void ReportFailure(CString message);
