#include "catalog/model/catalog_item.h"

#include <boost/make_shared.hpp>

#include "catalog/model/catalog_keys.h"
#include "catalog/model/item_listing.h"
#include "data/config/module_configuration.h"
#include "data/properties/properties_ex.h"

namespace TevGis::Data {
namespace {

constexpr int kNameMessage = 425;
constexpr int kNameDescriptionMessage = 6514;
constexpr int kFirstCategoryMessage = 6515;
constexpr int kSecondCategoryMessage = 6523;
constexpr int kThirdCategoryMessage = 6524;

boost::shared_ptr<CPropertyEx> AddNameProperty(CPropertiesEx& properties) {
    const auto name = boost::make_shared<CPropertyEx>();
    name->SetName(ItemKey::kName);
    name->SetNameMessageId(kNameMessage);
    name->SetDescriptionMessageId(kNameDescriptionMessage);
    name->SetDefaultValue(CDataBox(L""));
    name->SetOrder(OrderAfter(properties.GetMaxPropertyOrder()));

    boost::shared_ptr<CCategory> first;
    properties.FindCategoryByOrder(first, 0)->AddProperty(name);
    // The category may belong to the set that this one was copied from.
    properties.RebuildKeyIndex();
    return name;
}

}  // namespace

CCatalogItem::CCatalogItem(const CCatalogItem& other) {
    *this = other;
}

CCatalogItem& CCatalogItem::operator=(const CCatalogItem& other) {
    if (this == &other) return *this;
    m_isGroup = other.m_isGroup;
    m_guid = other.m_guid;
    m_order = other.m_order;
    m_nameMessageId = other.m_nameMessageId;
    m_picture = other.m_picture;
    m_properties = other.m_properties;
    m_children = other.m_children;
    m_parentGuid = other.m_parentGuid;
    m_parent = other.m_parent;
    m_isDefault = 0;
    return *this;
}

CCatalogItem::~CCatalogItem() = default;

void CCatalogItem::CopyTo(CCatalogItem& target) const {
    if (this == &target) return;
    target.m_isGroup = m_isGroup;
    target.m_guid = m_guid;
    target.m_order = m_order;
    target.m_nameMessageId = m_nameMessageId;
    target.m_picture = m_picture;
    target.m_isDefault = m_isDefault;
    target.m_parentGuid = m_parentGuid;

    if (!target.m_properties) target.m_properties = boost::make_shared<CPropertiesEx>();
    if (m_properties) {
        m_properties->CopyTo(*target.m_properties);
    } else {
        target.m_properties->Clear();
    }

    if (m_parent) {
        const auto parent = boost::make_shared<CCatalogItem>();
        m_parent->CopyTo(*parent);
        target.SetParent(parent);
    }
    target.m_children.clear();
}

CString& CCatalogItem::GetName(CString& out) const {
    const CPropertyEx* name = FindProperty(ItemKey::kName);
    return out = name ? name->GetValue().GetString() : MessageText(m_nameMessageId);
}

void CCatalogItem::SetName(const CString& name) {
    boost::shared_ptr<CPropertyEx> property;
    if (!FindProperty(property, ItemKey::kName)) {
        EnsureFirstCategory();
        property = AddNameProperty(*m_properties);
    }
    property->SetValue(CDataBox(name));
    property->SetHiddenValue(CDataBox(name));
}

boost::shared_ptr<CPropertiesEx>& CCatalogItem::GetProperties(boost::shared_ptr<CPropertiesEx>& out) const {
    return out = m_properties;
}

boost::shared_ptr<CPropertyEx>& CCatalogItem::FindProperty(boost::shared_ptr<CPropertyEx>& out,
                                                           std::wstring_view key) const {
    return m_properties ? m_properties->FindProperty(out, key) : out = nullptr;
}

const CPropertyEx* CCatalogItem::FindProperty(std::wstring_view key) const {
    return m_properties ? m_properties->FindProperty(key) : nullptr;
}

void CCatalogItem::EnsureFirstCategory() {
    EnsureCategory(0, kFirstCategoryMessage);
}

void CCatalogItem::EnsureSecondCategory() {
    EnsureCategory(1, kSecondCategoryMessage);
}

void CCatalogItem::EnsureThirdCategory() {
    EnsureCategory(2, kThirdCategoryMessage);
}

void CCatalogItem::EnsureCategory(int order, int message) {
    if (!m_properties) m_properties = boost::make_shared<CPropertiesEx>();
    if (m_properties->GetCategoryMap().contains(order)) return;

    const auto category = boost::make_shared<CCategory>();
    category->SetOrder(order);
    category->SetNameMessageId(message);
    category->SetDescriptionMessageId(message);
    m_properties->AddCategory(category);
}

void CCatalogItem::AddChild(CatalogItemPtr child) {
    m_children.try_emplace(child->GetGuid(), child);
}

void CCatalogItem::RemoveChild(std::wstring_view guid) {
    m_children.erase(guid);
}

void CCatalogItem::SetParent(CatalogItemPtr parent) {
    m_parentGuid = parent ? parent->GetGuid() : CString();
    m_parent = std::move(parent);
}

void CCatalogItem::GetChildrenByOrder(CatalogItemList& out) const {
    std::map<int, CatalogItemPtr> byOrder;
    for (const auto& [guid, child] : m_children) byOrder.try_emplace(child->GetOrder(), child);
    AppendItems(byOrder, out);
}

void CCatalogItem::GetChildrenSortedBy(std::wstring_view key, CatalogItemList& out) const {
    AppendSortedByProperty(m_children, key, kShownValue, Direction::Ascending, out);
}

void CCatalogItem::GetChildrenSortedByDescending(std::wstring_view key, CatalogItemList& out) const {
    AppendSortedByProperty(m_children, key, kShownValue, Direction::Descending, out);
}

void CCatalogItem::GetChildrenSortedByHiddenValue(std::wstring_view key, CatalogItemList& out) const {
    AppendSortedByProperty(m_children, key, kHiddenValue, Direction::Ascending, out);
}

void CCatalogItem::GetChildrenSortedByHiddenValueDescending(std::wstring_view key, CatalogItemList& out) const {
    AppendSortedByProperty(m_children, key, kHiddenValue, Direction::Descending, out);
}

}  // namespace TevGis::Data
