/*
 * Joins categories into one set with a single key index, through which lookups, value getters and
 * bulk changes reach the properties. Each owned category holds the index weakly and updates it
 * when a property is added or removed. Categories that arrive already filled, by copying or from
 * XML, bypass that path, so those operations end with RebuildKeyIndex.
 */
#include "data/properties/properties_ex.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "foundation/xml/xml_file.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {
namespace {

// Only the hidden value is checked against the pick list. Without a list everything is allowed;
// with an empty one nothing is.
bool Allows(const CPropertyEx& property, const CDataBox& hiddenValue) {
    const auto pickList = property.GetConstraints();
    CConstraints::Pointer entry;
    return !pickList || pickList->FindByValue(entry, hiddenValue, /*byHidden=*/1);
}

}  // namespace

CPropertiesEx::CPropertiesEx() : m_keyIndex(boost::make_shared<PropertyExMap>()) {}

// The default constructor runs first because the assignment writes into an index map that must
// already exist.
CPropertiesEx::CPropertiesEx(const CPropertiesEx& other) : CPropertiesEx() {
    *this = other;
}

CPropertiesEx& CPropertiesEx::operator=(const CPropertiesEx& other) {
    // The index is copied by content, so each set keeps its own map. The shared categories still
    // refer to the source's map: a property added to one of them later is missing here until
    // RebuildKeyIndex.
    m_categories = other.m_categories;
    *m_keyIndex = *other.m_keyIndex;
    m_version = other.m_version;
    return *this;
}

void CPropertiesEx::AddCategory(Pointer category) {
    // A refused category keeps whatever owner it had.
    if (AddInOrder(m_categories, category)) category->m_ownerIndex = m_keyIndex;
}

void CPropertiesEx::RemoveCategory(Pointer category) {
    // A category that is not in this set keeps its owner, and the index is left alone.
    if (std::ranges::find(GetCategories(), category) != GetCategories().end()) {
        for (const auto& property : category->GetProperties()) m_keyIndex->erase(property->GetName());
        // Otherwise properties added to the removed category would still turn up in this set's
        // index.
        category->m_ownerIndex.reset();
    }
    m_categories.Remove(category);
}

void CPropertiesEx::RebuildKeyIndex() {
    m_keyIndex->clear();
    for (const Pointer& category : m_categories) {
        // For a key in several categories, the first category in list order wins.
        for (const auto& property : category->GetProperties()) m_keyIndex->try_emplace(property->GetName(), property);
    }
}

void CPropertiesEx::Clear() {
    m_categories.Clear();
    m_keyIndex->clear();
}

boost::shared_ptr<CPropertyEx>& CPropertiesEx::FindProperty(boost::shared_ptr<CPropertyEx>& out,
                                                            std::wstring_view key) const {
    return out = FindShared(*m_keyIndex, key);
}

int CPropertiesEx::GetMaxPropertyOrder() const {
    int highest = 0;
    // Only indexed properties count, so one whose key was won by another category is passed over.
    for (const auto& [key, property] : *m_keyIndex) highest = std::max(highest, property->GetOrder());
    return highest;
}

// Null when the key is missing or holds no value.
const CDataBox* CPropertiesEx::FindValue(std::wstring_view key, int useHidden) const {
    const auto found = m_keyIndex->find(key);
    if (found == m_keyIndex->end()) return nullptr;
    const CDataBox& value = useHidden ? found->second->GetHiddenValue() : found->second->GetValue();
    // The pointer leads into the property itself, so the getters convert the value at once and do
    // not keep it.
    return value.HasValue() ? &value : nullptr;
}

double CPropertiesEx::GetDouble(std::wstring_view key, double fallback, int useHidden) const {
    const CDataBox* value = FindValue(key, useHidden);
    return value ? value->GetDouble() : fallback;
}

int CPropertiesEx::GetInt(std::wstring_view key, int fallback, int useHidden) const {
    const CDataBox* value = FindValue(key, useHidden);
    return value ? value->GetShort() : fallback;
}

int32_t CPropertiesEx::GetLong(std::wstring_view key, int32_t fallback, int useHidden) const {
    const CDataBox* value = FindValue(key, useHidden);
    return value ? value->GetLong() : fallback;
}

CString& CPropertiesEx::GetString(CString& out, std::wstring_view key, std::wstring_view fallback,
                                  int useHidden) const {
    const CDataBox* value = FindValue(key, useHidden);
    return out = value ? value->GetString() : CString(fallback);
}

void CPropertiesEx::CopyTo(CPropertiesEx& target) const {
    target.m_version = m_version;
    target.m_categories = m_categories.WithDeepCopiedItems();
    // The copied categories still name the source's index as their owner; without this step, later
    // additions to them would land there.
    for (const Pointer& category : target.m_categories) category->m_ownerIndex = target.m_keyIndex;
    target.RebuildKeyIndex();
}

void CPropertiesEx::TakeValuesFrom(boost::shared_ptr<CPropertiesEx> source) {
    if (!source) return;
    for (const auto& [key, offered] : source->GetPropertyMap()) {
        // A property lacking either half offers nothing, so a value and its hidden value are taken
        // together or not at all.
        if (offered->GetValue().IsNull() || offered->GetHiddenValue().IsNull()) continue;
        boost::shared_ptr<CPropertyEx> own;
        // With hidden values 1 and 2 in the pick list, an offered 2 is taken and an offered 3
        // leaves the property unchanged.
        if (!FindProperty(own, key) || !Allows(*own, offered->GetHiddenValue())) continue;
        own->SetValue(offered->GetValue());
        own->SetHiddenValue(offered->GetHiddenValue());
    }
}

int CPropertiesEx::AreRequirementsMet() const {
    // An empty set meets its requirements and gives 1.
    return std::ranges::all_of(*m_keyIndex, [](const auto& entry) { return entry.second->IsRequirementMet(); });
}

void CPropertiesEx::SetTagOfAll(int64_t tag) {
    for (const auto& [key, property] : *m_keyIndex) property->SetTag(tag);
}

CString& CPropertiesEx::ToXml(CString& out) const {
    return out = XmlTextOf(*this);
}

void CPropertiesEx::WriteXml(std::wostream& out) const {
    WriteFormatted(out, L"<ppsEx v=\"%d\">", m_version);
    for (const Pointer& category : m_categories) category->WriteXml(out);
    out << L"</ppsEx>";
}

int CPropertiesEx::ReadXml(const CString& text) {
    const CXmlDocument xml(text);
    return ReadXml(xml.Root(L"ppsEx"));
}

int CPropertiesEx::ReadXml(XmlElement element) {
    // Clearing comes before the test, so a failed read leaves no old categories behind.
    Clear();
    if (!element) return 0;

    m_version = element.Int(L"v");
    for (const XmlElement child : element.Children(L"ct")) {
        const auto category = boost::make_shared<CCategory>();
        category->ReadXml(child);
        AddCategory(category);
    }
    // Each category was filled before it had an owner, so none of its properties are in the index
    // yet.
    RebuildKeyIndex();
    return 1;
}

int CPropertiesEx::LoadFromFile(std::wstring_view path) {
    return ReadXmlFile(path, [this](const CString& text) { return ReadXml(text); });
}

int CPropertiesEx::SaveToFile(std::wstring_view path) const {
    return WriteXmlFile(path, XmlTextOf(*this));
}

}  // namespace TevGis::Data
