// A module in memory, to which the host sends its messages.
#pragma once

#include <memory>
#include <string_view>

#include "host/editor/application.h"
#include "host/os/modules.h"

class LoadedApplication {
public:
    // Sends no message yet. Null, and the reason as one line, when the file is no module for this host.
    static std::unique_ptr<LoadedApplication> Load(std::wstring_view path, CString& error);

    LoadedApplication(const LoadedApplication&) = delete;
    LoadedApplication& operator=(const LoadedApplication&) = delete;

    // A module that was initialised leaves memory only if it has unlocked itself.
    ~LoadedApplication();

    // Exceptions of the module pass through; their code lies in the module, so handle them before it is freed.
    AcRx::AppRetCode Send(AcRx::AppMsgCode message);

    bool IsSameModule(const LoadedApplication& other) const { return m_entryPoint == other.m_entryPoint; }
    bool IsInitialised() const { return m_initialised; }
    const AcRxAppState& State() const { return m_state; }

private:
    using EntryPoint = AcRx::AppRetCode(AcRx::AppMsgCode, void*);

    explicit LoadedApplication(HMODULE module);

    HMODULE m_module;
    EntryPoint* m_entryPoint;
    AcRxAppState m_state;
    bool m_initialised = false;
};
