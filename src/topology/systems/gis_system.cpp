/*
 * Keeps a system's own data: it copies a system, edits its properties and holds its XML snippets.
 * Properties live in categories inside one shared set, and members that change them reach it
 * through OwnProperties, which creates the set when there is none. Default repository items are
 * ordinary properties under a composed key, so they are stored with the rest. Nothing here touches
 * the drawing.
 */
#include "topology/systems/gis_system.h"

#include <boost/make_shared.hpp>

#include "foundation/text/guid.h"
#include "host/os/format.h"

namespace TevGis::System {

using Data::CDataBox;
using Data::CPropertiesEx;
using Data::CPropertyEx;

namespace {

// Type and index are both part of the key, so each pair has a property of its own: "PIPE" with 2
// gives "DEFAULT_REPOITEM_PIPE_2".
CString DefaultItemKey(std::wstring_view itemType, int index) {
    return FormatText(L"DEFAULT_REPOITEM_%s_%d", itemType, index);
}

boost::shared_ptr<CPropertyEx> MakeProperty(const CString& key, const CDataBox& value) {
    auto property = boost::make_shared<CPropertyEx>();
    property->SetName(key);
    property->SetValue(value);
    return property;
}

}  // namespace

CGisSystem::CGisSystem() : m_properties(boost::make_shared<CPropertiesEx>()), m_guid(CreateGuidString()) {}

// The id and the GUID are taken over, so a lookup by either cannot tell the copy from its source.
// m_visible and m_active are not in the list, which is what gives them their defaults 1 and 0.
CGisSystem::CGisSystem(const CGisSystem& other)
    : CKestilSystem(other),
      enable_shared_from_this(other),
      m_properties(boost::make_shared<CPropertiesEx>()),
      m_exploded(other.m_exploded),
      m_id(other.m_id),
      m_name(other.m_name),
      m_layerBaseName(other.m_layerBaseName),
      m_description(other.m_description),
      m_guid(other.m_guid),
      m_topologyType(other.m_topologyType),
      m_systemFunction(other.m_systemFunction),
      m_layers(other.m_layers.WithCopiedItems()),
      m_pendingLayers(other.m_pendingLayers),
      m_repository(other.m_repository) {
    // The source may have lost its set through SetProperties with null; the copy then starts with
    // an empty one.
    if (other.m_properties) other.m_properties->CopyTo(*m_properties);
}

CPropertiesEx& CGisSystem::OwnProperties() {
    if (!m_properties) m_properties = boost::make_shared<CPropertiesEx>();
    return *m_properties;
}

CPropertiesEx::Pointer CGisSystem::AddCategory() {
    auto category = boost::make_shared<Data::CCategory>();
    OwnProperties().AddCategory(category);
    return category;
}

// False when the category has no such property.
bool CGisSystem::RemoveFromCategory(Data::CCategory& category, std::wstring_view key) {
    boost::shared_ptr<CPropertyEx> property;
    if (!category.FindProperty(property, key)) return false;
    category.RemoveProperty(property);
    // The property was taken out of the category directly, so the set's index has to be brought up
    // to date here. m_properties needs no null check because both callers have gone through
    // OwnProperties.
    m_properties->RebuildKeyIndex();
    return true;
}

CDataBox& CGisSystem::GetPropertyValue(CDataBox& out, std::wstring_view key) {
    boost::shared_ptr<CPropertyEx> property;
    return out = OwnProperties().FindProperty(property, key) ? property->GetValue() : CDataBox();
}

void CGisSystem::SetPropertyValue(std::wstring_view key, const CDataBox& value) {
    boost::shared_ptr<CPropertyEx> property;
    if (OwnProperties().FindProperty(property, key)) return property->SetValue(value);

    // OwnProperties has run above, so m_properties is not null from here on.
    const auto& categories = m_properties->GetCategories();
    (categories.empty() ? AddCategory() : categories.front())->AddProperty(MakeProperty(key, value));
}

void CGisSystem::RemoveProperty(std::wstring_view key) {
    for (const auto& [order, category] : OwnProperties().GetCategoryMap()) {
        // Ends at the first category that has the key; the same key in a later category stays.
        if (RemoveFromCategory(*category, key)) return;
    }
}

CString& CGisSystem::GetDefaultRepositoryItem(CString& out, std::wstring_view itemType, int index) const {
    if (!m_properties) return out = CString();
    return m_properties->GetString(out, DefaultItemKey(itemType, index), L"", /*useHidden=*/0);
}

void CGisSystem::SetDefaultRepositoryItem(std::wstring_view itemType, const CString& text, int index) {
    const CString key = DefaultItemKey(itemType, index);
    // A stored system may hold the key more than once, and any old value would hide the new one.
    const std::vector<CPropertiesEx::Pointer> categories = OwnProperties().GetCategories();
    // Runs over a copy of the list, because RemoveCategory changes the set during the loop. A
    // category goes only when this removal emptied it; one that was empty before stays.
    for (const CPropertiesEx::Pointer& category : categories) {
        if (RemoveFromCategory(*category, key) && category->GetProperties().empty())
            m_properties->RemoveCategory(category);
    }
    AddCategory()->AddProperty(MakeProperty(key, CDataBox(text)));
}

int CGisSystem::SetRepositoryEntry(const CString& refId, const CString& text) {
    // WriteXml puts the text into the document as it stands, and XML allows a declaration only at
    // the very start. One inside would make the whole document ill-formed.
    if (text.Find(L"<?xml") >= 0) return 0;
    m_repository[refId] = text;
    return 1;
}

CString& CGisSystem::GetRepositoryEntry(CString& out, std::wstring_view refId) const {
    const auto entry = m_repository.find(refId);
    return out = entry == m_repository.end() ? CString() : entry->second;
}

}  // namespace TevGis::System
