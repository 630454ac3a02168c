// One rule that says which catalog item an imported value stands for.
#pragma once

#include <string_view>

#include <boost/shared_ptr.hpp>

#include "host/os/cstring.h"
#include "kestil/export.h"

class XmlElement;

namespace TevGis::Data {

class KESTIL_API CCatalogItemImportSingleRule {
public:
    // The imported value gets the item that the rule names.
    static constexpr int kDirectRule = 0;
    // The value is searched for among a property's values in a catalog group.
    static constexpr int kValueRule = 1;
    // The imported value gets no item.
    static constexpr int kStopRule = 2;

    CCatalogItemImportSingleRule() = default;
    CCatalogItemImportSingleRule(int ruleType, const CString& importedData, const CString& catalogItemReference = {},
                                 const CString& catalogItemGroup = {}, const CString& catalogValue = {});
    // From a "catalogItemImportRule" element.
    explicit CCatalogItemImportSingleRule(XmlElement element);
    virtual ~CCatalogItemImportSingleRule();

    // The switch is kept for editors; matching does not look at it.
    int GetOnOff() const { return m_onOff; }
    void SetOnOff(int onOff) { m_onOff = onOff; }
    int GetRuleType() const { return m_ruleType; }
    void SetRuleType(int ruleType) { m_ruleType = ruleType; }

    // The imported value as a tagged text, and as a display text, which is empty for a null value.
    const CString& GetImportedData() const { return m_importedData; }
    CString GetImportedText() const;
    // The GUID of a direct rule's item.
    const CString& GetCatalogItemReference() const { return m_catalogItemReference; }
    // The GUID of a value rule's catalog group, and the key of the property that it compares.
    const CString& GetCatalogItemGroup() const { return m_catalogItemGroup; }
    const CString& GetCatalogValue() const { return m_catalogValue; }
    // The rule group that the rule was added to; empty for a rule that was read.
    const CString& GetGroupId() const { return m_groupId; }

    // A line that tells the user what the rule does, with the names from that kind's library catalog.
    CString GetDescription(std::wstring_view catalogReference) const;
    CString ToXml() const;

private:
    friend class CCatalogItemImportRule;

    int m_onOff = 1;
    int m_ruleType = kValueRule;
    CString m_importedData;
    CString m_catalogItemReference;
    CString m_catalogItemGroup;
    CString m_catalogValue;
    CString m_groupId;
};

using ImportRulePtr = boost::shared_ptr<CCatalogItemImportSingleRule>;

}  // namespace TevGis::Data
