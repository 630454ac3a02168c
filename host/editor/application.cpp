/*
 * Routes the host's messages to virtual handlers and ties an application's commands to its
 * lifetime. Initialising marks the module's record and registers its components before commands
 * are added; unloading removes the commands first and then runs the base handler.
 */
#include "host/editor/application.h"

void acrxUnlockApplication(void* packet) {
    if (packet) static_cast<AcRxAppState*>(packet)->unlocked = true;
}

void acrxRegisterAppMDIAware(void* packet) {
    if (packet) static_cast<AcRxAppState*>(packet)->mdiAware = true;
}

AcRx::AppRetCode AcRxDbxApp::Dispatch(AcRx::AppMsgCode message, void* packet) {
    switch (message) {
    case AcRx::kInitAppMsg: return On_kInitAppMsg(packet);
    case AcRx::kUnloadAppMsg: return On_kUnloadAppMsg(packet);
    case AcRx::kLoadDwgMsg: return On_kLoadDwgMsg(packet);
    case AcRx::kUnloadDwgMsg: return On_kUnloadDwgMsg(packet);
    case AcRx::kInvkSubrMsg: return On_kInvkSubrMsg(packet);
    default:
        // Codes in the known range without a case of their own go to On_OtherMsg, such as 0 or 9;
        // 17 is beyond kLastMsg and is answered kRetOK unseen.
        return message >= AcRx::kNullMsg && message <= AcRx::kLastMsg ? On_OtherMsg(message, packet) : AcRx::kRetOK;
    }
}

AcRx::AppRetCode AcRxDbxApp::On_kInitAppMsg(void* packet) {
    acrxUnlockApplication(packet);
    acrxRegisterAppMDIAware(packet);
    RegisterServerComponents();
    return AcRx::kRetOK;
}

AcRx::AppRetCode AcRxArxApp::On_kInitAppMsg(void* packet) {
    const AcRx::AppRetCode result = AcRxDbxApp::On_kInitAppMsg(packet);
    for (const AcEdCommand& command : m_commands) {
        acedRegCmds()->addCommand(command.group, command.globalName, command.localName, command.flags,
                                  command.function);
    }
    return result;
}

AcRx::AppRetCode AcRxArxApp::On_kUnloadAppMsg(void* packet) {
    // Uses the group and global name given to addCommand, so m_commands must stay unchanged in
    // between.
    for (const AcEdCommand& command : m_commands) acedRegCmds()->removeCmd(command.group, command.globalName);
    return AcRxDbxApp::On_kUnloadAppMsg(packet);
}
