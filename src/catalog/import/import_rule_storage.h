// All rule groups of one catalog kind, and the file in which they are kept.
#pragma once

#include <string_view>
#include <vector>

#include "catalog/import/import_rule_group.h"

namespace TevGis::Data {

class KESTIL_API CCatalogItemImportRuleStorage {
public:
    virtual ~CCatalogItemImportRuleStorage();

    // A group whose id is taken is not added.
    void AddGroup(const ImportRuleGroupPtr& group) { m_groups.AddUnique(group); }
    void RemoveGroup(const ImportRuleGroupPtr& group) { m_groups.Remove(group); }
    // The id of the active group stays.
    void Clear() { m_groups.Clear(); }
    ImportRuleGroupPtr FindGroup(std::wstring_view id) const { return m_groups.Find(id); }
    const std::vector<ImportRuleGroupPtr>& GetGroups() const { return m_groups.Items(); }

    const CString& GetActiveRuleId() const { return m_activeRuleId; }
    void SetActiveRuleId(const CString& id) { m_activeRuleId = id; }
    // When the id names no group, the first one becomes active.
    ImportRuleGroupPtr GetActiveGroup();

    CString ToXml() const;
    // Replaces the groups; 0, with none left, when the text has no "catalogItemImportRuleStorage" element.
    int ReadXml(std::wstring_view text);
    int LoadFile(std::wstring_view path);
    int SaveFile(std::wstring_view path) const;

private:
    CString m_activeRuleId;
    KeyedList<CCatalogItemImportRule, &CCatalogItemImportRule::GetId> m_groups;
};

}  // namespace TevGis::Data
