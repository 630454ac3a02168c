/*
 * Holds a group's rules in a keyed list and finds the one that applies to an imported value. A
 * lookup turns the tagged value into its display text, tries that text as a key and then, for
 * plain numbers, compares numerically along the index. AddRule completes a rule before it enters
 * the list, while rules read from XML go in as they are.
 */
#include "catalog/import/import_rule_group.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "data/values/data_box.h"
#include "foundation/text/guid.h"
#include "foundation/xml/xml_element.h"
#include "foundation/xml/xml_escaping.h"
#include "host/os/format.h"
#include "host/os/numbers.h"

namespace TevGis::Data {

CCatalogItemImportRule::CCatalogItemImportRule(const CString& name) : m_name(name), m_id(CreateGuidString()) {}

CCatalogItemImportRule::CCatalogItemImportRule(XmlElement element)
    : m_name(element.Text(L"name")), m_id(element.Attribute(L"id")) {
    for (const XmlElement rule : element.Children(L"catalogItemImportRule")) {
        // This bypasses AddRule, so a value rule keeps the imported data that was stored with it.
        m_rules.Add(boost::make_shared<CCatalogItemImportSingleRule>(rule));
    }
}

CCatalogItemImportRule::~CCatalogItemImportRule() = default;

void CCatalogItemImportRule::AddRule(const ImportRulePtr& rule) {
    if (rule->GetRuleType() == CCatalogItemImportSingleRule::kValueRule) {
        // This has to come before Add, because the display text of the imported data is the key
        // under which the list files the rule.
        rule->m_importedData = CDataBox(CreateGuidString()).ToTaggedString();
    }
    rule->m_groupId = m_id;
    m_rules.Add(rule);
}

void CCatalogItemImportRule::RemoveRule(const ImportRulePtr& rule) {
    if (rule) m_rules.RemoveWithOwnKeys(rule);
}

ImportRulePtr CCatalogItemImportRule::FindRule(std::wstring_view taggedValue) const {
    constexpr double kTolerance = 1e-6;

    CDataBox value;
    value.FromTaggedString(taggedValue);
    if (value.IsNull()) return nullptr;

    const CString text = value.GetString();
    // The exact text comes first, so a rule for "2.50" beats one for "2.5" when the value reads
    // "2.50".
    if (ImportRulePtr exact = m_rules.Find(text)) return exact;
    // A sign or an exponent is no number here, so "-5" can be found by its exact text alone.
    if (!IsNumberText(text)) return nullptr;

    const double number = _wtof(text);
    for (const auto& [key, rule] : m_rules.Index()) {
        // The key is tested first because _wtof gives 0 for text without a number, and a key such
        // as "abc" would then match the value 0. With the key "300" and the value "300.0" the
        // texts differ, but the difference is 0 and the rule is returned.
        if (IsNumberText(key) && std::abs(_wtof(key) - number) < kTolerance) return rule;
    }
    return nullptr;
}

void CCatalogItemImportRule::GetRulesOfType(int ruleType, std::vector<ImportRulePtr>& out) const {
    for (const ImportRulePtr& rule : m_rules) {
        if (rule->GetRuleType() == ruleType) out.push_back(rule);
    }
}

CString CCatalogItemImportRule::ToXml() const {
    CString xml = FormatText(LR"(<catalogItemImportRuleGroup name="%s" id="%s">)", EncodeXmlValue(m_name),
                             EscapeXmlAttribute(m_id));
    for (const ImportRulePtr& rule : m_rules) xml += rule->ToXml();
    return std::move(xml) + L"</catalogItemImportRuleGroup>";
}

int IsDigitText(std::wstring_view text) {
    return text.find_first_not_of(L"0123456789") == text.npos;
}

// The text is split at the first separator and both halves must be digits. "12,5" passes, ".5"
// passes because an empty half does, and "1.2.3" fails on its second half "2.3".
int IsNumberText(std::wstring_view text) {
    const size_t separator = text.find_first_of(L".,");
    if (separator == text.npos) return IsDigitText(text);
    return IsDigitText(text.substr(0, separator)) && IsDigitText(text.substr(separator + 1));
}

}  // namespace TevGis::Data
