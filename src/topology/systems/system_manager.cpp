/*
 * Keeps the set of systems of the current drawing, made and loaded when it is first asked for, and
 * answers questions about a system's type and function. The type tests are static and turn to the
 * one manager when they are given null, so such a question can itself start the loading.
 */
#include "topology/systems/system_manager.h"

#include <optional>

#include <boost/make_shared.hpp>

#include "foundation/cad/undo_pause.h"
#include "foundation/text/guid.h"

namespace TevGis::System {

namespace {

constexpr std::wstring_view kSystemsName = L"SM";

// The system, or for null the current one, when it is of the type.
const CGisSystem* OfType(const CGisSystem* system, int topologyType) {
    if (!system) system = CSystemManager::GetInstance()->GetCurrentSystem();
    return system && system->GetTopologyType() == topologyType ? system : nullptr;
}

// Empty when the system is not a line system or there is none. An empty optional equals no number,
// so a polygon system does not pass for function 0.
std::optional<int> LineFunctionOf(const CGisSystem* system) {
    const CGisSystem* line = OfType(system, kLineTopology);
    return line ? std::optional(line->GetSystemFunction()) : std::nullopt;
}

}  // namespace

CSystemManager* CSystemManager::GetInstance() {
    static CSystemManager manager;
    return &manager;
}

boost::shared_ptr<CGisSystems>& CSystemManager::GetSystems() {
    boost::shared_ptr<CGisSystems>& systems = m_systems.GetCurrent();
    if (!systems) {
        // The set has to be stored before LoadStep runs: LoadStep calls GetSystems again, and with
        // the pointer still null the two would call each other without end.
        systems = boost::make_shared<CGisSystems>();
        LoadStep(boost::make_shared<CString>(kSystemsName), CreateGuidString());
    }
    return systems;
}

void CSystemManager::LoadStep(boost::shared_ptr<CString> name, const CString& /*step*/) {
    if (!name || !EqualNoCase(*name, kSystemsName)) return;
    GetSystems()->Load();
    const UndoPause endOfStep;  // Switches undo recording off and at once on again.
}

void CSystemManager::CollectSystems(std::vector<CGisSystem*>& out) {
    // The pointers in `out` own nothing; they hold only as long as the set keeps its systems.
    for (const CGisSystems::SystemPtr& system : GetSystems()->GetSystemList()) out.push_back(system.get());
}

bool CSystemManager::IsLineSystem(const CGisSystem* system) {
    return OfType(system, kLineTopology);
}

bool CSystemManager::IsPolygonSystem(const CGisSystem* system) {
    return OfType(system, kPolygonTopology);
}

bool CSystemManager::IsAxisLineSystem(const CGisSystem* system) {
    return LineFunctionOf(system) == kAxisFunction;
}

bool CSystemManager::IsNetworkLineSystem(const CGisSystem* system) {
    // The line test is needed as well: a polygon system is no axis line system either.
    return IsLineSystem(system) && !IsAxisLineSystem(system);
}

bool CSystemManager::IsFunction0LineSystem(const CGisSystem* system) {
    return LineFunctionOf(system) == 0;
}

bool CSystemManager::IsFunction1LineSystem(const CGisSystem* system) {
    return LineFunctionOf(system) == 1;
}

bool CSystemManager::IsFunction2LineSystem(const CGisSystem* system) {
    return LineFunctionOf(system) == 2;
}

bool CSystemManager::IsFunction3LineSystem(const CGisSystem* system) {
    return LineFunctionOf(system) == 3;
}

CGisSystem* GivenOrCurrent(CGisSystem* system) {
    return system ? system : CSystemManager::GetInstance()->GetCurrentSystem();
}

}  // namespace TevGis::System
