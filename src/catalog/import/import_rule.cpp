/*
 * Holds one rule for matching imported data to catalog entries, and turns it into a sentence to
 * show or an XML element to store. The element constructor reads the same attributes that ToXml
 * writes, so a name changed in one must change in the other. GetDescription looks items up in the
 * library's catalog and picks a message by rule type; an item or property that is not found leaves
 * its name blank in the text.
 */
#include "catalog/import/import_rule.h"

#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_manager.h"
#include "data/config/module_configuration.h"
#include "data/properties/property_ex.h"
#include "foundation/xml/xml_element.h"
#include "foundation/xml/xml_escaping.h"
#include "host/os/format.h"

namespace TevGis::Data {
namespace {

constexpr int kNoItemMessage = 7992;
constexpr int kPipeRuleMessage = 7993;
constexpr int kValueRuleMessage = 7994;
constexpr int kManholeRuleMessage = 8925;

CString NameOf(const CatalogItemPtr& item) {
    CString name;
    return item ? item->GetName(name) : name;
}

// The name under which the group's first child shows the property.
CString PropertyNameIn(const CatalogItemPtr& group, std::wstring_view key) {
    CatalogItemList children;
    if (group) group->GetChildrenByOrder(children);
    // The first child stands for the whole group; a missing or childless group gives an empty
    // name.
    const CPropertyEx* property = children.empty() ? nullptr : children.front()->FindProperty(key);
    return property ? property->GetDisplayName() : CString();
}

}  // namespace

CCatalogItemImportSingleRule::CCatalogItemImportSingleRule(int ruleType, const CString& importedData,
                                                           const CString& catalogItemReference,
                                                           const CString& catalogItemGroup, const CString& catalogValue)
    : m_ruleType(ruleType),
      m_importedData(importedData),
      m_catalogItemReference(catalogItemReference),
      m_catalogItemGroup(catalogItemGroup),
      m_catalogValue(catalogValue) {}

CCatalogItemImportSingleRule::CCatalogItemImportSingleRule(XmlElement element)
    : m_onOff(element.Int(L"onOff")),
      m_ruleType(element.Int(L"ruleType")),
      m_importedData(element.Text(L"importedData")),
      m_catalogItemReference(element.Text(L"catalogItemReference")),
      m_catalogItemGroup(element.Text(L"catalogItemGroup")),
      m_catalogValue(element.Text(L"catalogValue")) {}

CCatalogItemImportSingleRule::~CCatalogItemImportSingleRule() = default;

// The imported data is kept as a tagged string, so it is parsed back into a value before it is
// shown; without a value the text is empty.
CString CCatalogItemImportSingleRule::GetImportedText() const {
    CDataBox value;
    value.FromTaggedString(m_importedData);
    return value.HasValue() ? value.GetString() : CString();
}

CString CCatalogItemImportSingleRule::GetDescription(std::wstring_view catalogReference) const {
    CatalogPtr library;
    CCatalogManager::GetInstance()->GetCatalog(library, catalogReference, kFromLibrary);
    CatalogItemPtr item;

    if (m_ruleType == kValueRule) {
        if (library) library->FindItem(item, m_catalogItemGroup);
        // For this rule type m_catalogValue holds the key of a property, not a value, and the
        // imported data is not mentioned.
        return FormatText(MessageText(kValueRuleMessage), NameOf(item), PropertyNameIn(item, m_catalogValue));
    }
    // Any type other than value or direct is described as having no item, whatever its references
    // hold.
    if (m_ruleType != kDirectRule) return FormatText(MessageText(kNoItemMessage), GetImportedText());

    // A direct rule has wording for pipes and manholes alone; for other catalogs the description
    // is empty. The types handled above are described in every catalog.
    if (catalogReference != kPipeCatalog && catalogReference != kManholeCatalog) return {};
    if (library) library->FindItem(item, m_catalogItemReference);
    const int message = catalogReference == kPipeCatalog ? kPipeRuleMessage : kManholeRuleMessage;
    return FormatText(MessageText(message), GetImportedText(), NameOf(item));
}

CString CCatalogItemImportSingleRule::ToXml() const {
    // The arguments follow the order of the placeholders, with the rule type third, not that of
    // the constructor. Texts are encoded because a quote or angle bracket in them would break the
    // attribute.
    return FormatText(
        LR"(<catalogItemImportRule importedData="%s" catalogItemReference="%s" ruleType="%d" )"
        LR"(catalogItemGroup="%s" catalogValue="%s" onOff="%d" ></catalogItemImportRule>)",
        EncodeXmlValue(m_importedData), EncodeXmlValue(m_catalogItemReference), m_ruleType,
        EncodeXmlValue(m_catalogItemGroup), EncodeXmlValue(m_catalogValue), m_onOff);
}

}  // namespace TevGis::Data
