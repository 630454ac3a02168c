// The framework's way to the systems of the current drawing.
#pragma once

#include <string_view>
#include <vector>

#include "topology/storage/document_data_manager.h"
#include "topology/storage/xml_handler_notifier.h"
#include "topology/systems/gis_systems.h"

namespace TevGis::System {

// Keeps a set for each document and working database, apart from the set that the connector holds.
class CSystemManager : public Topology::_CXMLHandlerNotifier {
public:
    static CSystemManager* GetInstance();

    // Loaded on first use, and again only by LoadStep.
    boost::shared_ptr<CGisSystems>& GetSystems();

    CGisSystem* GetCurrentSystem() { return GetSystems()->GetCurrentSystem(); }
    CGisSystem* FindSystemById(int id) { return GetSystems()->FindSystemById(id); }
    CGisSystem* FindSystemByGuid(std::wstring_view guid) { return GetSystems()->FindSystemByGuid(guid); }
    CGisSystem* FindSystemByName(std::wstring_view name) { return GetSystems()->FindSystemByName(name); }
    CGisSystem* FindSystemByLayerBaseName(std::wstring_view name) {
        return GetSystems()->FindSystemByLayerBaseName(name);
    }
    // Appends to `out`.
    void CollectSystems(std::vector<CGisSystem*>& out);
    void ApplyPendingLayers() { GetSystems()->ApplyPendingLayers(); }

    // Null stands for the current system; without one the answer is false.
    static bool IsLineSystem(const CGisSystem* system);
    static bool IsPolygonSystem(const CGisSystem* system);
    static bool IsAxisLineSystem(const CGisSystem* system);
    static bool IsNetworkLineSystem(const CGisSystem* system);
    static bool IsFunction0LineSystem(const CGisSystem* system);
    static bool IsFunction1LineSystem(const CGisSystem* system);
    static bool IsFunction2LineSystem(const CGisSystem* system);
    static bool IsFunction3LineSystem(const CGisSystem* system);

    // Systems have no recorded steps.
    void RestoreStep(boost::shared_ptr<CString> /*name*/, const CString& /*step*/) override {}
    void OnNotify(boost::shared_ptr<CString> /*name*/) override {}
    // Reloads the current drawing's systems when the name is "SM".
    void LoadStep(boost::shared_ptr<CString> name, const CString& step) override;

private:
    CSystemManager() = default;

    Topology::CTEVDocDataManager<boost::shared_ptr<CGisSystems>> m_systems;
};

// The system, or for null the current one, which may be null too.
CGisSystem* GivenOrCurrent(CGisSystem* system);

}  // namespace TevGis::System
