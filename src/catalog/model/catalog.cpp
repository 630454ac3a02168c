#include "catalog/model/catalog.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_manager.h"
#include "catalog/model/item_listing.h"
#include "data/properties/properties_ex.h"
#include "foundation/text/guid.h"

namespace TevGis::Data {
namespace {

int NextOrder(const CatalogItemMap& items) {
    if (items.empty()) return 0;
    const auto last = std::max_element(items.begin(), items.end(), [](const auto& left, const auto& right) {
        return left.second->GetOrder() < right.second->GetOrder();
    });
    return OrderAfter(last->second->GetOrder());
}

void TakeOverValues(CCatalogItem& stored, const CCatalogItem& incoming) {
    auto properties = boost::make_shared<CPropertiesEx>();
    if (incoming.GetProperties()) incoming.GetProperties()->CopyTo(*properties);
    stored.SetProperties(std::move(properties));
    stored.SetDefault(incoming.IsDefault());
}

}  // namespace

CCatalog::~CCatalog() {
    for (const auto& entry : m_enrolled) {
        const CatalogItemPtr item = entry.lock();
        if (item && --item->m_catalogCount == 0) item->m_children.clear();
    }
}

void CCatalog::Enrol(const CatalogItemPtr& item) {
    m_enrolled.emplace_back(item);
    ++item->m_catalogCount;
}

CString& CCatalog::GetDisplayName(CString& out) const {
    CatalogMetadataPtr kind;
    return out = CCatalogManager::GetInstance()->GetMetadata(kind, m_reference) ? kind->GetDisplayName() : CString();
}

int CCatalog::AddItem(CatalogItemPtr item) {
    item->SetOrder(NextOrder(m_items));

    const auto [entry, isNew] = m_items.try_emplace(item->GetGuid(), item);
    if (!isNew) {
        if (entry->second != item) TakeOverValues(*entry->second, *item);
        return 0;
    }
    Enrol(item);
    if (!item->GetParent()) m_rootItems.try_emplace(item->GetGuid(), item);
    return 1;
}

void CCatalog::RemoveItem(const wchar_t* guid) {
    CatalogItemPtr item;
    if (!guid || !FindItem(item, guid)) return;
    if (const CatalogItemPtr parent = item->GetParent()) parent->RemoveChild(guid);
    Forget(guid, *item);
}

void CCatalog::RemoveItem(CatalogItemPtr item) {
    if (item) RemoveItem(item->GetGuid().GetString());
}

void CCatalog::Forget(const CString& guid, const CCatalogItem& item) {
    m_found.Forget();
    m_rootItems.erase(guid);
    m_items.erase(guid);
    for (const auto& [childGuid, child] : item.GetChildren()) Forget(childGuid, *child);
}

CatalogItemPtr& CCatalog::CloneItem(CatalogItemPtr& out, const CCatalogItem& source, const CString& guid) {
    auto clone = boost::make_shared<CCatalogItem>();
    source.CopyTo(*clone);
    clone->SetGuid(guid.IsEmpty() ? CreateGuidString() : guid);
    clone->ClearParent();
    return out = std::move(clone);
}

CatalogItemPtr& CCatalog::FindItem(CatalogItemPtr& out, std::wstring_view guid) const {
    return out = m_found.Find(m_items, guid);
}

void CCatalog::GetRootItemsSortedByName(CatalogItemList& out) const {
    GetRootItemsSortedBy(ItemKey::kName, out);
}

void CCatalog::GetRootItemsSortedBy(std::wstring_view key, CatalogItemList& out) const {
    AppendSortedByProperty(m_rootItems, key, kShownValue, Direction::Ascending, out);
}

void CCatalog::GetRootItemsSortedByDescending(std::wstring_view key, CatalogItemList& out) const {
    AppendSortedByProperty(m_rootItems, key, kShownValue, Direction::Descending, out);
}

}  // namespace TevGis::Data
