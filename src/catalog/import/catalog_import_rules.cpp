// How the catalog manager loads and saves the import rules of all kinds.

#include "catalog/import/import_utility.h"
#include "catalog/model/catalog_manager.h"

namespace TevGis::Data {

void CCatalogManager::LoadImportRules() const {
    std::vector<CatalogMetadataPtr> kinds;
    GetMetadataWithImportUtility(kinds);
    for (const CatalogMetadataPtr& kind : kinds) {
        kind->GetImportUtility()->Load();
        kind->GetImportUtility()->RulesLoaded();
    }
}

void CCatalogManager::SaveImportRules(int save) const {
    std::vector<CatalogMetadataPtr> kinds;
    GetMetadataWithImportUtility(kinds);
    for (const CatalogMetadataPtr& kind : kinds) {
        if (save) kind->GetImportUtility()->Save();
        kind->GetImportUtility()->RulesSaved();
    }
}

}  // namespace TevGis::Data
