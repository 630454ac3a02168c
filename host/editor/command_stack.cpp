#include "host/editor/command_stack.h"

#include <algorithm>

namespace {

AcEdCommandStack commandStack;

auto IsCommand(std::wstring_view group, std::wstring_view globalName) {
    return [=](const AcEdCommand& command) {
        return EqualNoCase(command.group, group) && EqualNoCase(command.globalName, globalName);
    };
}

// Counts a command as running until it returns or throws.
class RunningCommand {
public:
    explicit RunningCommand(int& count) : m_count(++count) {}
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;
    ~RunningCommand() { --m_count; }

private:
    int& m_count;
};

}  // namespace

ACRX_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject, "");

Acad::ErrorStatus AcEdCommandStack::addCommand(std::wstring_view group, std::wstring_view globalName,
                                               std::wstring_view localName, int32_t flags, AcRxFunctionPtr function) {
    if (group.empty() || globalName.empty() || !function) return Acad::eInvalidInput;
    if (std::ranges::any_of(m_commands, IsCommand(group, globalName))) return Acad::eDuplicateKey;
    m_commands.push_back({group, globalName, localName.empty() ? globalName : localName, flags, function});
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(std::wstring_view group, std::wstring_view globalName) {
    return std::erase_if(m_commands, IsCommand(group, globalName)) > 0 ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(std::wstring_view group) {
    const auto isInGroup = [&](const AcEdCommand& command) { return EqualNoCase(command.group, group); };
    return std::erase_if(m_commands, isInGroup) > 0 ? Acad::eOk : Acad::eKeyNotFound;
}

const AcEdCommand* AcEdCommandStack::lookupCmd(std::wstring_view name) const {
    const auto found = std::find_if(m_commands.rbegin(), m_commands.rend(), [&](const AcEdCommand& command) {
        return EqualNoCase(command.globalName, name) || EqualNoCase(command.localName, name);
    });
    return found == m_commands.rend() ? nullptr : &*found;
}

Acad::ErrorStatus AcEdCommandStack::execute(std::wstring_view name) {
    const AcEdCommand* command = lookupCmd(name);
    if (!command) return Acad::eKeyNotFound;
    if (m_running > 0 && !(command->flags & ACRX_CMD_TRANSPARENT)) return Acad::eNotApplicable;
    const RunningCommand running(m_running);
    command->function();
    return Acad::eOk;
}

AcRxObject* AcRxDictionary::at(std::wstring_view key) const {
    return EqualNoCase(key, ACRX_COMMAND_DOCK) ? &commandStack : nullptr;
}

AcRxDictionary* acrxSysRegistry() {
    static AcRxDictionary registry;
    return &registry;
}
