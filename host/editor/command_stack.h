// The commands that modules add to the host, and the registry in which they find the host's services.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/database/error_status.h"
#include "host/database/rx_object.h"
#include "host/os/cstring.h"

using AcRxFunctionPtr = void (*)();

inline constexpr int32_t ACRX_CMD_MODAL = 0;
inline constexpr int32_t ACRX_CMD_TRANSPARENT = 1;  // may run while another command is active

inline constexpr std::wstring_view ACRX_COMMAND_DOCK = L"ACAD_REGISTERED_COMMANDS";

struct AcEdCommand {
    CString group;
    CString globalName;
    CString localName;
    int32_t flags = ACRX_CMD_MODAL;
    AcRxFunctionPtr function = nullptr;
};

// Names ignore case.
class AcEdCommandStack : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdCommandStack);

    // eDuplicateKey when the group has a command of that global name.
    Acad::ErrorStatus addCommand(std::wstring_view group, std::wstring_view globalName, std::wstring_view localName,
                                 int32_t flags, AcRxFunctionPtr function);
    Acad::ErrorStatus removeCmd(std::wstring_view group, std::wstring_view globalName);
    Acad::ErrorStatus removeGroup(std::wstring_view group);

    // The newest command of that global or local name; null when there is none.
    const AcEdCommand* lookupCmd(std::wstring_view name) const;

    // eKeyNotFound for an unknown name, eNotApplicable for a modal command inside another. Exceptions pass through.
    Acad::ErrorStatus execute(std::wstring_view name);

private:
    std::vector<AcEdCommand> m_commands;
    int m_running = 0;
};

class AcRxDictionary {
public:
    // Null for an unknown key.
    AcRxObject* at(std::wstring_view key) const;
};

AcRxDictionary* acrxSysRegistry();

inline AcEdCommandStack* acedRegCmds() {
    return AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK));
}
