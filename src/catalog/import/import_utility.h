// Turns the values of imported data into the items of one catalog kind, by the rules of that kind's rule file.
#pragma once

#include <string_view>

#include "catalog/import/import_rule_storage.h"
#include "catalog/model/catalog_item.h"
#include "data/definitions/data_access.h"

namespace TevGis::Data {

class KESTIL_API CCatalogItemImportUtility : public IDataWriter {
public:
    // The file lies in the support folder.
    CCatalogItemImportUtility(const CString& fileName, const CString& catalogReference, const CString& writerClassTag);
    ~CCatalogItemImportUtility() override;

    // Writing the matched item is left to a derived class.
    BOOL WriteEntity(CDataDefinition*, Topology::CEntity*, const CDataBox&, void*) override { return FALSE; }
    BOOL WriteObject(CDataDefinition*, CEntityPtr<AcDbEntity>*, const CDataBox&, void*) override { return FALSE; }

    // For derived classes: the catalog manager calls the first two after it has loaded and saved the rules.
    virtual void RulesLoaded() {}
    virtual void RulesSaved() {}
    virtual void ReservedHook() {}

    // A file that is missing or cannot be read gives no rules.
    void Load();
    // Does nothing before the rules are loaded, and leaves alone a file that could not be read.
    void Save() const;
    // Drops all rules and replaces the file, whatever it holds.
    void ResetRules();

    // 1 with the item's GUID in `outKey`, which also brings the item into the drawing. A key that the caller put
    // there counts as found unless a rule replaces it.
    int Match(const CDataBox& value, CString& outKey);
    // The first child of a library group whose property has that hidden value.
    CatalogItemPtr FindItemByValue(std::wstring_view groupKey, std::wstring_view propertyKey,
                                   const CDataBox& value) const;

    void SetActiveGroup(const ImportRuleGroupPtr& group);
    void RemoveGroupByName(const CString& name);
    // Empty until the rules are loaded or reset.
    boost::shared_ptr<CCatalogItemImportRuleStorage> GetStorage() const { return m_storage; }

    // Unless this is set, the user is asked for rules when a value finds no item.
    int GetNoConfigure() const { return m_noConfigure; }
    void SetNoConfigure(int noConfigure) { m_noConfigure = noConfigure; }

private:
    CString RuleFilePath() const;
    bool AskUserForRules() const;
    CatalogItemPtr FindItemByValueRules(const CDataBox& value) const;

    ImportRuleGroupPtr m_activeGroup;
    boost::shared_ptr<CCatalogItemImportRuleStorage> m_storage;
    CString m_fileName;
    CString m_catalogReference;
    int m_noConfigure = 0;
    bool m_fileUnreadable = false;
};

}  // namespace TevGis::Data
