/*
 * Keeps one category's properties and mirrors additions and removals into the key index of the set
 * that owns it. The index is held weakly, so without an owner a change touches the category alone.
 * Properties read from XML and those made by CreatePropertyEx both enter through AddProperty, so
 * they need their name and order before that call.
 */
#include "data/properties/category.h"

#include <boost/make_shared.hpp>

#include "data/config/module_configuration.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {
namespace {

// The entries carry no order, so AddConstraint numbers them as they come: three pairs get the
// orders 1, 2 and 3. Equal pairs are all kept, since only the order is checked.
boost::shared_ptr<CConstraints> MakePickList(const std::vector<std::pair<CDataBox, CDataBox>>& pairs) {
    auto pickList = boost::make_shared<CConstraints>();
    for (const auto& [value, hiddenValue] : pairs) {
        const auto entry = boost::make_shared<CConstraint>();
        entry->SetValue(value);
        entry->SetHiddenValue(hiddenValue);
        pickList->AddConstraint(entry);
    }
    return pickList;
}

}  // namespace

void CCategory::SetNameMessageId(int id) {
    m_nameMessageId = id;
    m_nameText = MessageText(id);
}

void CCategory::SetDescriptionMessageId(int id) {
    m_descriptionMessageId = id;
    m_descriptionText = MessageText(id);
}

void CCategory::AddProperty(Pointer property) {
    // The key is tested first because AddInOrder may number the property; one refused for its key
    // keeps its order as it was.
    if (GetPropertyMap().contains(property->GetName()) || !AddInOrder(m_properties, property)) return;
    // If another category of the set already holds the key, that entry stays in the index.
    if (const auto ownerIndex = m_ownerIndex.lock()) ownerIndex->try_emplace(property->GetName(), property);
}

void CCategory::RemoveProperty(Pointer property) {
    m_properties.Remove(property);
    if (const auto ownerIndex = m_ownerIndex.lock()) ownerIndex->erase(property->GetName());
}

CCategory::Pointer& CCategory::FindProperty(Pointer& out, std::wstring_view key) const {
    return out = m_properties.Find<&CPropertyEx::GetName>(key);
}

void CCategory::CopyTo(CCategory& target) const {
    // The assignment shares the properties with the source, so the deep copies have to replace
    // them afterwards, not before.
    target = *this;
    target.m_properties = m_properties.WithDeepCopiedItems();
}

void CCategory::WriteXml(std::wostream& out) const {
    WriteFormatted(out, L"<ct mn=\"%d\" md=\"%d\" o=\"%d\">", m_nameMessageId, m_descriptionMessageId, m_order);
    for (const Pointer& property : m_properties) property->WriteXml(out);
    out << L"</ct>";
}

void CCategory::ReadXml(XmlElement element) {
    SetNameMessageId(element.Int(L"mn"));
    SetDescriptionMessageId(element.Int(L"md"));
    m_order = element.Int(L"o");
    for (const XmlElement child : element.Children(L"pEx")) {
        const auto property = boost::make_shared<CPropertyEx>();
        property->ReadXml(child);
        AddProperty(property);
    }
}

boost::shared_ptr<CPropertyEx>& CreatePropertyEx(
    boost::shared_ptr<CPropertyEx>& out, boost::shared_ptr<CCategory> category, const CString& key, int editorType,
    int nameMessageId, int descriptionMessageId, const CDataBox& value, const CDataBox& hiddenValue,
    const CDataBox& defaultValue, const CDataBox& defaultHiddenValue, int readOnly,
    const std::vector<std::pair<CDataBox, CDataBox>>* pickList, const wchar_t* dep, const wchar_t* p) {
    const auto property = boost::make_shared<CPropertyEx>();
    // A highest order of 7 gives 8, and an empty category gives 1.
    property->SetOrder(OrderAfter(category->GetMaxPropertyOrder()));
    property->SetName(key);
    property->SetValue(value);
    property->SetHiddenValue(hiddenValue);
    property->SetDefaultValue(defaultValue);
    property->SetDefaultHiddenValue(defaultHiddenValue);
    property->SetEditorType(editorType);
    property->SetNameMessageId(nameMessageId);
    property->SetDescriptionMessageId(descriptionMessageId);
    property->SetRequired(1);
    property->SetReadOnly(readOnly);
    property->SetDep(dep);
    property->SetP(p);
    if (pickList) property->SetConstraints(MakePickList(*pickList));
    category->AddProperty(property);
    // The property is handed out even when the category refused it because its key was taken.
    return out = property;
}

}  // namespace TevGis::Data
