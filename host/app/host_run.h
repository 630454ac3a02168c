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

// What modules print goes to standard output. What the drawing's read left out is told on standard error, a line each.
// The first failure ends the run with one line on standard error, and the answer is false.
bool RunDrawing(const HostOptions& options);

void ReportFailure(CString message);
void ReportWarning(const CString& message);
