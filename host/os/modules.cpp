#include "host/os/modules.h"

#include <cerrno>

#include <dlfcn.h>

#include "host/os/files.h"
#include "host/os/unicode.h"

HMODULE LoadLibraryW(std::wstring_view path) {
    // Without a folder the loader would search the system's libraries.
    std::string native = NativePath(path);
    if (native.find('/') == native.npos) native.insert(0, "./");
    return static_cast<HMODULE>(dlopen(native.c_str(), RTLD_NOW | RTLD_GLOBAL));
}

BOOL FreeLibrary(HMODULE module) {
    return module && dlclose(module) == 0;
}

CString GetLoadError() {
    const char* reason = dlerror();
    return reason ? FromUtf8(reason) : CString();
}

void* GetProcAddress(HMODULE module, const char* name) {
    return module ? dlsym(module, name) : nullptr;
}

CString AfxGetAppName() {
    return FromUtf8(program_invocation_short_name);
}
