#include "host/editor/loaded_application.h"

#include "host/os/format.h"

std::unique_ptr<LoadedApplication> LoadedApplication::Load(std::wstring_view path, CString& error) {
    const HMODULE module = LoadLibraryW(path);
    if (!module) {
        error = GetLoadError();
        return nullptr;
    }

    std::unique_ptr<LoadedApplication> application(new LoadedApplication(module));
    const auto apiVersion = GetProcAddress<int()>(module, "acrxGetApiVersion");
    if (application->m_entryPoint && apiVersion && apiVersion() == AcRx::kApiVersion) return application;
    error =
        FormatText(L"%s: %s", path,
                   application->m_entryPoint ? L"built for another version of the host" : L"it has no acrxEntryPoint");
    return nullptr;
}

LoadedApplication::LoadedApplication(HMODULE module)
    : m_module(module), m_entryPoint(GetProcAddress<EntryPoint>(module, "acrxEntryPoint")) {}

LoadedApplication::~LoadedApplication() {
    if (!m_initialised || m_state.unlocked) FreeLibrary(m_module);
}

AcRx::AppRetCode LoadedApplication::Send(AcRx::AppMsgCode message) {
    const AcRx::AppRetCode result = m_entryPoint(message, &m_state);
    if (message == AcRx::kInitAppMsg) m_initialised = result == AcRx::kRetOK;
    return result;
}
