/*
 * Matches imported values to catalog items and manages the rule file behind that. Load or
 * ResetRules has to come first, since Match gives up without a storage. Match takes the active
 * group from the storage, looks for a rule for the value itself, then tries the group's value
 * rules against the library catalog, and asks the user for better rules until something is found
 * or the user gives up. The active group is shared state: SetActiveGroup may replace it between
 * two rounds.
 */
#include "catalog/import/import_utility.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_manager.h"
#include "data/config/module_configuration.h"
#include "data/properties/property_ex.h"
#include "foundation/store/folders.h"

namespace TevGis::Data {
namespace {

using Rule = CCatalogItemImportSingleRule;

// The imported value is converted to the kind of the catalog's.
bool IsSameValue(const CDataBox& inCatalog, const CDataBox& imported) {
    // The kind of the catalog value decides the comparison, and a kind not listed here matches
    // nothing. Reals must be exactly equal, without the tolerance that FindRule allows.
    switch (inCatalog.GetType()) {
    case kRealKind: return inCatalog.GetDouble() == imported.GetDouble();
    case kShortKind: return inCatalog.GetShort() == imported.GetShort();
    case kLongKind: return inCatalog.GetLong() == imported.GetLong();
    case kTextKind: return inCatalog.GetString() == imported.GetString();
    default: return false;
    }
}

}  // namespace

CCatalogItemImportUtility::CCatalogItemImportUtility(const CString& fileName, const CString& catalogReference,
                                                     const CString& writerClassTag)
    : IDataWriter(writerClassTag), m_fileName(fileName), m_catalogReference(catalogReference) {}

CCatalogItemImportUtility::~CCatalogItemImportUtility() = default;

CString CCatalogItemImportUtility::RuleFilePath() const {
    return CModuleConfiguration::GetInstance()->GetFolder(kSupportFolder) + m_fileName;
}

void CCatalogItemImportUtility::Load() {
    // The old group belongs to the storage that is about to be replaced.
    m_activeGroup = nullptr;
    m_storage = boost::make_shared<CCatalogItemImportRuleStorage>();
    const CString path = RuleFilePath();
    // A failed load counts as unreadable if the file exists. For a missing file the flag stays
    // false, so that Save can create it.
    m_fileUnreadable = !m_storage->LoadFile(path) && PathExists(path, /*isDirectory=*/FALSE);
}

void CCatalogItemImportUtility::Save() const {
    if (m_storage && !m_fileUnreadable) m_storage->SaveFile(RuleFilePath());
}

void CCatalogItemImportUtility::ResetRules() {
    m_storage = boost::make_shared<CCatalogItemImportRuleStorage>();
    // The flag must be cleared before Save, which would otherwise skip the write.
    m_fileUnreadable = false;
    Save();
}

int CCatalogItemImportUtility::Match(const CDataBox& value, CString& outKey) {
    if (value.IsNull() || !m_storage) return 0;
    m_activeGroup = m_storage->GetActiveGroup();
    if (!m_activeGroup && !AskUserForRules()) return 0;

    // Each round reads m_activeGroup afresh, so a group that was set while the user was being
    // asked is used in the next one.
    do {
        const ImportRulePtr rule = m_activeGroup->FindRule(value.ToTaggedString());
        // A stop rule ends the search at once, without trying value rules or asking the user.
        if (rule && rule->GetRuleType() == Rule::kStopRule) return 0;

        // A direct rule rules out the value rules, even when its reference is empty. In that case
        // the key is empty too and the user is asked.
        if (rule && rule->GetRuleType() == Rule::kDirectRule) {
            outKey = rule->GetCatalogItemReference();
        } else if (const CatalogItemPtr item = FindItemByValueRules(value)) {
            outKey = item->GetGuid();
        }
        if (!outKey.IsEmpty()) {
            CatalogItemPtr inDrawing;
            // The call is made for its effect on the drawing. Neither its result nor the item is
            // looked at, so the match stands either way.
            CCatalogManager::GetInstance()->FindCatalogItem(inDrawing, m_catalogReference, outKey);
            return 1;
        }
    } while (AskUserForRules());
    return 0;
}

// True when there is an active group to try afterwards.
bool CCatalogItemImportUtility::AskUserForRules() const {
    // The order matters: the no-configure switch keeps the user from being asked, and
    // m_activeGroup is read last because the configuration may have set it.
    return !m_noConfigure && CCatalogManager::GetInstance()->ConfigureImportRules(m_catalogReference) && m_activeGroup;
}

CatalogItemPtr CCatalogItemImportUtility::FindItemByValueRules(const CDataBox& value) const {
    std::vector<ImportRulePtr> rules;
    m_activeGroup->GetRulesOfType(Rule::kValueRule, rules);
    // Value rules are tried in list order, and the first one that yields an item wins.
    for (const ImportRulePtr& rule : rules) {
        if (auto item = FindItemByValue(rule->GetCatalogItemGroup(), rule->GetCatalogValue(), value)) return item;
    }
    return nullptr;
}

CatalogItemPtr CCatalogItemImportUtility::FindItemByValue(std::wstring_view groupKey, std::wstring_view propertyKey,
                                                          const CDataBox& value) const {
    CatalogPtr library;
    CatalogItemPtr group;
    if (!CCatalogManager::GetInstance()->GetCatalog(library, m_catalogReference, kFromLibrary) ||
        !library->FindItem(group, groupKey)) {
        return nullptr;
    }

    CatalogItemList children;
    group->GetChildrenSortedByHiddenValue(propertyKey, children);
    // The children are sorted by the same property that is compared, so among equal values the
    // first in that order is returned.
    for (const CatalogItemPtr& child : children) {
        if (IsSameValue(child->FindProperty(propertyKey)->GetHiddenValue(), value)) return child;
    }
    return nullptr;
}

void CCatalogItemImportUtility::SetActiveGroup(const ImportRuleGroupPtr& group) {
    m_activeGroup = group;
    // A null group empties the stored id, after which GetActiveGroup falls back to the first group
    // in the storage.
    if (m_storage) m_storage->SetActiveRuleId(group ? group->GetId() : CString());
}

void CCatalogItemImportUtility::RemoveGroupByName(const CString& name) {
    // The name is captured by copy, since the caller's reference may belong to the very group that
    // is released below.
    const auto hasName = [name](const ImportRuleGroupPtr& group) { return group && group->GetName() == name; };
    if (hasName(m_activeGroup)) m_activeGroup = nullptr;
    if (!m_storage) return;

    const std::vector<ImportRuleGroupPtr>& groups = m_storage->GetGroups();
    const auto found = std::find_if(groups.begin(), groups.end(), hasName);
    // Of several groups with the same name, one call removes the first from the storage.
    if (found != groups.end()) m_storage->RemoveGroup(*found);
}

}  // namespace TevGis::Data
