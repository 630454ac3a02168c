/*
 * Keeps rule groups by id and turns them into XML and back. LoadFile hands the file's text to
 * ReadXml, and SaveFile writes what ToXml returns. Asking for the active group can change the
 * stored id, which the next save then writes.
 */
#include "catalog/import/import_rule_storage.h"

#include <boost/make_shared.hpp>

#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_file.h"
#include "host/os/format.h"

namespace TevGis::Data {

CCatalogItemImportRuleStorage::~CCatalogItemImportRuleStorage() = default;

ImportRuleGroupPtr CCatalogItemImportRuleStorage::GetActiveGroup() {
    // An id that names no group is overwritten here, which is why this getter is not const.
    // Without groups the id stays and the result is null.
    if (!FindGroup(m_activeRuleId) && !m_groups.empty()) m_activeRuleId = GetGroups().front()->GetId();
    return FindGroup(m_activeRuleId);
}

CString CCatalogItemImportRuleStorage::ToXml() const {
    CString xml =
        FormatText(LR"(<catalogItemImportRuleStorage activeRuleId="%s">)", EscapeXmlAttribute(m_activeRuleId));
    for (const ImportRuleGroupPtr& group : m_groups) xml += group->ToXml();
    return std::move(xml) + L"</catalogItemImportRuleStorage>";
}

int CCatalogItemImportRuleStorage::ReadXml(std::wstring_view text) {
    Clear();
    const CXmlDocument xml(text);
    const XmlElement root = xml.Root(L"catalogItemImportRuleStorage");
    if (!root) return 0;

    // The id is taken over unchecked, and GetActiveGroup replaces it later if no group has it.
    m_activeRuleId = root.Attribute(L"activeRuleId");
    for (const XmlElement group : root.Children(L"catalogItemImportRuleGroup")) {
        AddGroup(boost::make_shared<CCatalogItemImportRule>(group));
    }
    return 1;
}

int CCatalogItemImportRuleStorage::LoadFile(std::wstring_view path) {
    return ReadXmlFile(path, [this](std::wstring_view text) { return ReadXml(text); });
}

int CCatalogItemImportRuleStorage::SaveFile(std::wstring_view path) const {
    return WriteXmlFile(path, ToXml());
}

}  // namespace TevGis::Data
