// Shared objects, loaded and unloaded by the system's loader.
#pragma once

#include <string_view>

#include "host/os/cstring.h"
#include "host/os/types.h"

using HMODULE = struct LoadedModule*;

// Null on failure. What a module exports serves the modules that are loaded after it.
HMODULE LoadLibraryW(std::wstring_view path);
BOOL FreeLibrary(HMODULE module);

// Why the last LoadLibraryW failed.
CString GetLoadError();

// Null when the module exports no such name.
void* GetProcAddress(HMODULE module, const char* name);

template <class Function>
Function* GetProcAddress(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(GetProcAddress(module, name));
}

// The name of the running program.
CString AfxGetAppName();
