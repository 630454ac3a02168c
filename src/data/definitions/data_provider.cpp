/*
 * Keeps one heap copy of each provider record by name, so the pointer that a repeated registration
 * gets back stays valid until the list is cleared.
 */
#include "data/definitions/data_provider.h"

namespace TevGis::Data {

CDataProviderInfo* CDataProviderList::Register(const CDataProviderInfo& info) {
    for (const auto& provider : m_providers) {
        if (provider->name == info.name) return provider.get();
    }
    m_providers.push_back(std::make_unique<CDataProviderInfo>(info));
    return nullptr;
}

void CDataProviderList::Clear() {
    for (const auto& provider : m_providers) {
        if (provider->module) FreeLibrary(provider->module);
    }
    m_providers.clear();
}

}  // namespace TevGis::Data
