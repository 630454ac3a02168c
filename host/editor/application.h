// What a module is built on: the host's messages, the application classes that receive them, and the entry points.
#pragma once

#include <vector>

#include "host/editor/command_stack.h"

namespace AcRx {

enum AppMsgCode : int {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kLastMsg = 16,
};

enum AppRetCode : int { kRetOK = 0, kRetError = 3 };

// A module built for another version is refused.
inline constexpr int kApiVersion = 1;

}  // namespace AcRx

// The packet of every message: the host's record of the module, which the module only hands back.
struct AcRxAppState {
    bool unlocked = false;
    bool mdiAware = false;
};

// The module may be unloaded; it copes with several documents.
void acrxUnlockApplication(void* packet);
void acrxRegisterAppMDIAware(void* packet);

class AcRxDbxApp {
public:
    AcRxDbxApp() = default;
    AcRxDbxApp(const AcRxDbxApp&) = delete;
    AcRxDbxApp& operator=(const AcRxDbxApp&) = delete;
    virtual ~AcRxDbxApp() = default;

    // Passes a message to its handler; unknown codes answer kRetOK.
    AcRx::AppRetCode Dispatch(AcRx::AppMsgCode message, void* packet);

    // Unlocks the module, registers it as aware of several documents, then calls RegisterServerComponents.
    virtual AcRx::AppRetCode On_kInitAppMsg(void* packet);
    virtual AcRx::AppRetCode On_kUnloadAppMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kLoadDwgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kUnloadDwgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kInvkSubrMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_OtherMsg(AcRx::AppMsgCode, void*) { return AcRx::kRetOK; }

    virtual void RegisterServerComponents() = 0;
};

// An application with commands: they are on the command stack from the initialise message to the unload message.
class AcRxArxApp : public AcRxDbxApp {
public:
    explicit AcRxArxApp(std::vector<AcEdCommand> commands = {}) : m_commands(std::move(commands)) {}

    AcRx::AppRetCode On_kInitAppMsg(void* packet) override;
    AcRx::AppRetCode On_kUnloadAppMsg(void* packet) override;

private:
    std::vector<AcEdCommand> m_commands;
};

#define ACRX_EXPORT extern "C" __attribute__((visibility("default")))

// Defines a module's one application object and the functions that the host looks for.
#define IMPLEMENT_ARX_ENTRYPOINT(Application)                                             \
    static Application entryPointObject;                                                  \
    ACRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* packet) { \
        return entryPointObject.Dispatch(message, packet);                                \
    }                                                                                     \
    ACRX_EXPORT int acrxGetApiVersion() {                                                 \
        return AcRx::kApiVersion;                                                         \
    }                                                                                     \
    ACRX_EXPORT int odrxGetAPIVersion() {                                                 \
        return AcRx::kApiVersion;                                                         \
    }                                                                                     \
    ACRX_EXPORT AcRxDbxApp* odrxCreateModuleObject() {                                    \
        return &entryPointObject;                                                         \
    }                                                                                     \
    static_assert(std::is_base_of_v<AcRxDbxApp, Application>)
