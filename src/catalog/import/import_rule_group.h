// A named group of import rules, of which one group is in force at a time.
#pragma once

#include <string_view>
#include <vector>

#include "catalog/import/import_rule.h"
#include "foundation/store/keyed_list.h"

namespace TevGis::Data {

// The rules are indexed by the display text of their imported value, and the first rule of a text wins.
class KESTIL_API CCatalogItemImportRule {
public:
    // Gets a new GUID as its id.
    explicit CCatalogItemImportRule(const CString& name = {});
    // From a "catalogItemImportRuleGroup" element.
    explicit CCatalogItemImportRule(XmlElement element);
    virtual ~CCatalogItemImportRule();

    const CString& GetName() const { return m_name; }
    const CString& GetId() const { return m_id; }
    const std::vector<ImportRulePtr>& GetRules() const { return m_rules.Items(); }
    const auto& GetRuleIndex() const { return m_rules.Index(); }

    // A value rule gets a GUID as its imported value, so that no value finds it in the index.
    void AddRule(const ImportRulePtr& rule);
    void RemoveRule(const ImportRulePtr& rule);
    void RebuildIndex() { m_rules.Reindex(); }

    // The rule for that very text or else, for a number, the first rule of a number next to it.
    ImportRulePtr FindRule(std::wstring_view taggedValue) const;
    // Appends in the order of the list.
    void GetRulesOfType(int ruleType, std::vector<ImportRulePtr>& out) const;

    CString ToXml() const;

private:
    CString m_name;
    CString m_id;
    KeyedList<CCatalogItemImportSingleRule, &CCatalogItemImportSingleRule::GetImportedText> m_rules;
};

using ImportRuleGroupPtr = boost::shared_ptr<CCatalogItemImportRule>;

// Whether the text has nothing but digits, or nothing but digits and one point or comma. The empty text passes both.
int IsDigitText(std::wstring_view text);
int IsNumberText(std::wstring_view text);

}  // namespace TevGis::Data
