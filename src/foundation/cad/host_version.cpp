#include "foundation/cad/host_version.h"

#include "host/editor/system_variables.h"
#include "host/os/modules.h"
#include "host/os/numbers.h"

namespace {

CString VersionText() {
    CString version;
    acedGetVar(L"ACADVER", version);
    return version;
}

}  // namespace

BOOL GetHostVersion(CString& applicationName, CString& version) {
    applicationName = AfxGetAppName();
    version = VersionText();
    return TRUE;
}

bool IsHostVersionAbove(double version) {
    return _wtof(VersionText()) > version;
}
