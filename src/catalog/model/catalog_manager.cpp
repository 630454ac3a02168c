#include "catalog/model/catalog_manager.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_listener.h"
#include "data/config/module_configuration.h"
#include "foundation/store/shared_lookup.h"

namespace TevGis::Data {
namespace {

constexpr int kPipeCatalogMessage = 351;
constexpr int kManholeCatalogMessage = 7049;

CatalogMetadataPtr BuiltInKind(const CString& reference, const CString& libraryFile, const CString& dictionaryName,
                               const CString& entryName, const CString& displayName, const CString& typeKey) {
    return boost::make_shared<CCatalogMetadata>(reference, libraryFile, dictionaryName, entryName, displayName, typeKey,
                                                /*option4=*/1, /*option5=*/1, /*option1=*/0, /*storedInDrawing=*/1,
                                                /*importUtility=*/nullptr, /*option2=*/0, /*option3=*/0);
}

}  // namespace

CCatalogManager* CCatalogManager::GetInstance() {
    static CCatalogManager instance;
    return &instance;
}

CCatalogManager::CCatalogManager() {
    RegisterMetadata(BuiltInKind(kPipeCatalog, L"blabla", L"TEVX_DCT_PIPE", L"PIPECAT",
                                 MessageText(kPipeCatalogMessage), ItemKey::kPipeType));
    RegisterMetadata(BuiltInKind(kManholeCatalog, L"blabla", L"TEVX_DCT_MANHOLE", L"MANHOLECAT",
                                 MessageText(kManholeCatalogMessage), ItemKey::kManholeType));

    const CatalogMetadataPtr prefabricated =
        BuiltInKind(kPrefabricatedManholeCatalog, L"sdf", L"TEVX_DCT_MANHOLE_PREFAB", L"MANHOLEPREFABCAT",
                    L"***Katalog prefabriciranih okana***", ItemKey::kManholeType);
    prefabricated->SetOption1(1);
    prefabricated->SetOption3(1);
    RegisterMetadata(prefabricated);
}

void CCatalogManager::RegisterMetadata(CatalogMetadataPtr record) {
    m_kinds.try_emplace(record->GetReference(), record);
}

const CCatalogMetadata* CCatalogManager::FindKind(std::wstring_view reference) const {
    return m_foundKinds.Find(m_kinds, reference).get();
}

CatalogMetadataPtr& CCatalogManager::GetMetadata(CatalogMetadataPtr& out, std::wstring_view reference) const {
    return out = FindShared(m_kinds, reference);
}

void CCatalogManager::GetAllMetadata(std::vector<CatalogMetadataPtr>& out) const {
    for (const auto& [reference, kind] : m_kinds) out.push_back(kind);
}

void CCatalogManager::GetMetadataWithImportUtility(std::vector<CatalogMetadataPtr>& out) const {
    for (const auto& [reference, kind] : m_kinds) {
        if (kind->GetImportUtility()) out.push_back(kind);
    }
}

ImportUtilityPtr& CCatalogManager::GetImportUtility(ImportUtilityPtr& out, std::wstring_view reference) const {
    const CCatalogMetadata* kind = FindKind(reference);
    return out = kind ? kind->GetImportUtility() : nullptr;
}

ItemFactoryPtr& CCatalogManager::GetItemFactory(ItemFactoryPtr& out, std::wstring_view reference) const {
    const CCatalogMetadata* kind = FindKind(reference);
    return out = kind ? kind->GetItemFactory() : nullptr;
}

ItemFactoryPtr& CCatalogManager::GetItemFactory(ItemFactoryPtr& out, const CCatalog& catalog) const {
    return GetItemFactory(out, catalog.GetReference());
}

void CCatalogManager::AddListener(const CString& reference, boost::shared_ptr<ICatalogListener> listener) {
    m_listeners.emplace(reference, std::move(listener));
}

int CCatalogManager::ConfirmAll(std::wstring_view reference, int64_t value) const {
    const auto [first, last] = m_listeners.equal_range(reference);
    return std::all_of(first, last, [&](const auto& entry) { return entry.second->Confirm(value) != 0; });
}

int CCatalogManager::ConfirmAllFor(std::wstring_view reference, const boost::shared_ptr<void>& object) const {
    const auto [first, last] = m_listeners.equal_range(reference);
    return std::all_of(first, last, [&](const auto& entry) { return entry.second->ConfirmObject(object) != 0; });
}

}  // namespace TevGis::Data
