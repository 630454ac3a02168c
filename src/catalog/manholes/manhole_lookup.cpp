// The manhole registry's lookups in the manhole catalogs.

#include "catalog/manholes/manhole_registry.h"
#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_manager.h"
#include "catalog/model/item_listing.h"
#include "data/definitions/entity_values.h"
#include "topology/entities/entity_data_definitions.h"

namespace TevGis::Data {
namespace {

// The flag decides which plug-ins count. With it set, only component plug-ins are asked; without
// it, FindTypePlugin also falls back to a component plug-in when the name has no type plug-in.
void AppendByDiameter(const CManholePluginRegistry& registry, const CatalogItemPtr& group, bool ofComponents,
                      CatalogItemList& out) {
    const auto diameterOf = [&](const CatalogItemPtr& item) -> std::optional<double> {
        IManholeTypePlugin* plugin = ofComponents ? registry.FindComponentPlugin(item) : registry.FindTypePlugin(item);
        // No value marks an item that no plug-in answers for, which is different from a plug-in
        // that answers with a diameter of 0.
        if (!plugin) return std::nullopt;
        return plugin->GetDiameter(item);
    };
    AppendItems(RankChildren(group, diameterOf), out);
}

}  // namespace

CatalogPtr& CManholePluginRegistry::GetManholeCatalog(CatalogPtr& out) const {
    return CCatalogManager::GetInstance()->GetCatalog(out, kManholeCatalog, kFromDocument);
}

CatalogPtr& CManholePluginRegistry::GetLibraryManholeCatalog(CatalogPtr& out) const {
    return CCatalogManager::GetInstance()->GetCatalog(out, kManholeCatalog, kFromLibrary);
}

CatalogItemPtr& CManholePluginRegistry::FindManholeCatalogItem(CatalogItemPtr& out, std::wstring_view key) const {
    CCatalogManager* catalogs = CCatalogManager::GetInstance();
    // The search fills a local pointer, so the old item in the output stays alive until the end,
    // even if the key is a view of its text.
    CatalogItemPtr item;
    // The order matters for a key that is in both catalogs: the manhole type wins, and the
    // prefabricated one is not looked up.
    if (!catalogs->FindCatalogItem(item, kManholeCatalog, key)) {
        catalogs->FindCatalogItem(item, kPrefabricatedManholeCatalog, key);
    }
    return out = std::move(item);
}

CatalogItemPtr& CManholePluginRegistry::FindLabelCatalogItem(CatalogItemPtr& out, std::wstring_view key) const {
    return CCatalogManager::GetInstance()->FindCatalogItem(out, kManholeLabelCatalog, key);
}

CatalogItemPtr CManholePluginRegistry::FindManholeOf(const Topology::CEntity* node) const {
    CatalogItemPtr item;
    // A node without a stored key leaves the item empty, and no catalog is searched.
    if (const auto key = ReadEntityText(Topology::CEntityDataDefinitions::GetInstance()->GetManholeId(), node)) {
        FindManholeCatalogItem(item, *key);
    }
    return item;
}

void CManholePluginRegistry::GetManholeGroups(CatalogItemList& out, int fromLibrary) const {
    // Covers the manhole types alone; groups of the prefabricated catalog are not listed.
    AppendGroups(kManholeCatalog, fromLibrary, out);
}

void CManholePluginRegistry::GetSortedGroupItems(std::wstring_view groupGuid, CatalogItemList& out, int fromLibrary,
                                                 std::wstring_view catalogReference) const {
    // The catalog reference does two jobs: it says where the group is looked for and, by the
    // comparison, which kind of plug-in ranks its children.
    AppendByDiameter(*this, FindGroupByGuid(catalogReference, fromLibrary, groupGuid),
                     catalogReference == kManholeComponentCatalog, out);
}

void CManholePluginRegistry::GetSortedManholeGroupItems(std::wstring_view groupName, CatalogItemList& out,
                                                        int fromLibrary) const {
    AppendByDiameter(*this, FindGroupByName(kManholeCatalog, fromLibrary, groupName), /*ofComponents=*/false, out);
}

}  // namespace TevGis::Data
