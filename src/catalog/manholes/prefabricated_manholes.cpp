// Making, filing and purging the catalog items of prefabricated manholes.

#include <algorithm>
#include <optional>
#include <set>

#include "catalog/manholes/manhole_registry.h"
#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_manager.h"
#include "catalog/model/item_factory.h"
#include "data/definitions/entity_values.h"
#include "data/properties/properties_ex.h"
#include "foundation/text/guid.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Data {
namespace {

constexpr std::wstring_view kPrefabricatedType = L"MANHOLE_PREFABRICATED";
// Fixed, so that FindOrMakeGroup can find a group it made earlier even when the list of roots does
// not show it.
constexpr wchar_t kGroupGuid[] = L"PREFAB_MANHOLE_GROUP_GUID";

// The one group of a catalog that all prefabricated manholes are filed under, and the means to make another.
class PrefabricatedGroup {
public:
    // Makes the group when the catalog has none. Nothing when the factory or its template is missing.
    static std::optional<PrefabricatedGroup> Open(int fromLibrary) {
        CCatalogManager& catalogs = *CCatalogManager::GetInstance();
        PrefabricatedGroup group;
        // Each step needs the one before: the factory comes from the catalog, the template from
        // the factory, and a new group is made from the template. The chain stops at the first
        // failure.
        if (catalogs.GetCatalog(group.m_catalog, kPrefabricatedManholeCatalog, fromLibrary) &&
            catalogs.GetItemFactory(group.m_factory, *group.m_catalog) && group.FindTemplate() &&
            group.FindOrMakeGroup()) {
            return group;
        }
        return std::nullopt;
    }

    // The item is not in the catalog until File is called. The result can be null, and both
    // callers test for that.
    CatalogItemPtr NewItem() const {
        CatalogItemPtr item;
        m_factory->CreateItem(item, m_template.get(), L"");
        return item;
    }

    // Links item and group in both directions before the catalog gets the item. The 0 marks it as
    // an ordinary item, where the group itself carries 1.
    void File(const CatalogItemPtr& item) const {
        item->SetParent(m_group);
        m_group->AddChild(item);
        item->SetGroup(0);
        m_catalog->AddItem(item);
    }

    // Wraps the raw pointer in an owning one, so the caller gives the item up. The new guid
    // replaces the one it had and is set before filing, so that the catalog receives the item
    // under its final guid.
    CatalogItemPtr Adopt(CCatalogItem* item) const {
        if (!item) return nullptr;
        const CatalogItemPtr owned(item);
        owned->SetGuid(CreateGuidString());
        File(owned);
        return owned;
    }

private:
    bool FindTemplate() {
        ItemTemplateList templates;
        m_factory->GetTemplates(templates);
        const auto found = std::ranges::find_if(templates, [](const ItemTemplatePtr& entry) {
            return entry && entry->GetItemType() == kPrefabricatedType;
        });
        if (found != templates.end()) m_template = *found;
        return m_template != nullptr;
    }

    // The first root by name is taken as the group, whatever its guid. After that the fixed guid
    // is tried, and a new group is made only when both fail.
    bool FindOrMakeGroup() {
        CatalogItemList roots;
        m_catalog->GetRootItemsSortedByName(roots);
        if (!roots.empty()) {
            m_group = roots.front();
            return true;
        }
        // A group without a name is not listed, and what was filed under a second one would never be saved.
        if (m_catalog->FindItem(m_group, kGroupGuid)) return true;

        // Made from the same template as the manholes, so FindTemplate must have succeeded first.
        // The group flag and the fixed guid are what set it apart.
        m_group = NewItem();
        if (!m_group) return false;
        m_group->SetGroup(1);
        m_group->SetGuid(kGroupGuid);
        m_catalog->AddItem(m_group);
        return true;
    }

    CatalogPtr m_catalog;
    ItemFactoryPtr m_factory;
    ItemTemplatePtr m_template;
    CatalogItemPtr m_group;
};

// Each guid is followed by a semicolon, also the last, so components A and B give "A;B;". Null
// components are skipped, and a manhole without the property is left as it is.
void ListComponents(CCatalogItem& manhole, const std::vector<CCatalogItem*>& components) {
    CString guids;
    for (const CCatalogItem* component : components) {
        if (component) guids += component->GetGuid() + L";";
    }
    boost::shared_ptr<CPropertyEx> list;
    if (manhole.FindProperty(list, ItemKey::kManholeComponents)) list->SetHiddenValue(CDataBox(guids));
}

// The code goes into the hidden value and the text into the shown one. Without a component, or
// without properties on it, 0 and an empty text overwrite the shape the manhole had.
void TakeShape(CCatalogItem& manhole, const CCatalogItem* component) {
    int code = 0;
    CString text;
    if (const CPropertiesEx* properties = component ? component->GetProperties() : nullptr) {
        code = properties->GetInt(ItemKey::kShape, 0, kHiddenValue);
        properties->GetString(text, ItemKey::kShape, L"", kShownValue);
    }
    boost::shared_ptr<CPropertyEx> shape;
    if (!manhole.FindProperty(shape, ItemKey::kShape)) return;
    shape->SetHiddenValue(CDataBox(code));
    shape->SetValue(CDataBox(text));
}

// Nodes without a manhole id add nothing, and nodes that share one add it once.
std::set<CString> ManholeKeysOf(const Topology::CTopologyStorage& network) {
    std::vector<Topology::NodePtr> nodes;
    network.GetNodes(nodes);
    CDataDefinition* const manholeId = Topology::CEntityDataDefinitions::GetInstance()->GetManholeId();
    std::set<CString> keys;
    for (const Topology::NodePtr& node : nodes) {
        if (const auto key = ReadEntityText(manholeId, node.get())) keys.insert(*key);
    }
    return keys;
}

// A used child makes its parent used as well, at any depth. This keeps the group for as long as
// one manhole below it is still referenced.
bool IsUsed(const CCatalogItem& item, const std::set<CString>& usedKeys) {
    return usedKeys.contains(item.GetGuid()) ||
           std::ranges::any_of(item.GetChildren(), [&](const auto& child) { return IsUsed(*child.second, usedKeys); });
}

}  // namespace

// Works on the library catalog, while the two Add methods work on that of the document. The
// properties are filled in before the item is filed, and the shape comes from the first component.
// On failure, out is set to null.
CatalogItemPtr& CManholePluginRegistry::CreatePrefabricatedManhole(CatalogItemPtr& out,
                                                                   const std::vector<CCatalogItem*>& components) {
    const auto group = PrefabricatedGroup::Open(kFromLibrary);
    const CatalogItemPtr manhole = group ? group->NewItem() : nullptr;
    if (manhole) {
        ListComponents(*manhole, components);
        TakeShape(*manhole, components.empty() ? nullptr : components.front());
        group->File(manhole);
    }
    return out = manhole;
}

// If the group cannot be opened, the item is not adopted and stays with the caller, and out
// becomes null.
CatalogItemPtr& CManholePluginRegistry::AddPrefabricatedManhole(CatalogItemPtr& out, CCatalogItem* item) {
    const auto group = PrefabricatedGroup::Open(kFromDocument);
    return out = group ? group->Adopt(item) : nullptr;
}

// Opens the group once for the whole list. Null entries do no harm, because Adopt passes over
// them.
void CManholePluginRegistry::AddPrefabricatedManholes(const std::vector<CCatalogItem*>& items) {
    const auto group = PrefabricatedGroup::Open(kFromDocument);
    if (!group) return;
    for (CCatalogItem* item : items) group->Adopt(item);
}

void CManholePluginRegistry::PurgeUnusedPrefabricatedManholes() {
    // Without a network every item would look unused.
    const auto network = Topology::CTopologyMultiStorage::GetInstance()->GetNetworkStorage();
    if (!network) return;
    const std::set<CString> usedKeys = ManholeKeysOf(*network);

    CCatalogManager& catalogs = *CCatalogManager::GetInstance();
    CatalogPtr library;
    if (!catalogs.GetCatalog(library, kPrefabricatedManholeCatalog, kFromLibrary)) return;
    // Unused items are collected first and removed afterwards, so that the catalog does not change
    // while its items are being walked.
    CatalogItemList unused;
    for (const auto& [guid, item] : library->GetAllItems()) {
        if (!IsUsed(*item, usedKeys)) unused.push_back(item);
    }
    for (const CatalogItemPtr& item : unused) library->RemoveItem(item);
    // Saves to the library and to the drawing, also when nothing was removed.
    catalogs.SaveCatalog(kPrefabricatedManholeCatalog, /*toLibrary=*/1, /*toDrawing=*/1);
}

}  // namespace TevGis::Data
