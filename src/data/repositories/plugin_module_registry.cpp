/*
 * Holds a list of shared module entries and turns it into XML and back. An entry's name is not
 * stored: the XML carries the message number, and reading looks the text up again through
 * SetMsgName. The file methods pass whole texts to and from ReadXml and WriteXml. Copying and
 * writing dereference every entry, so none may be null.
 */
#include "data/repositories/plugin_module_registry.h"

#include <algorithm>

#include <boost/smart_ptr/make_shared.hpp>

#include "data/config/module_configuration.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_file.h"
#include "host/os/format.h"

namespace TevGis::Utility {

CPluginModule::CPluginModule(XmlElement element) : m_fileName(element.Text(L"fileName")), m_on(element.Int(L"on")) {
    SetMsgName(element.Int(L"msgName"));
}

void CPluginModule::SetMsgName(uint32_t message) {
    m_nameMessage = static_cast<int>(message);
    m_name = MessageText(message);
}

// The file name is encoded because a quote or ampersand in it would break the attribute.
CString CPluginModule::WriteXml() const {
    return FormatText(LR"(<module msgName="%d" fileName="%s" on="%d" />)", m_nameMessage, EncodeXmlValue(m_fileName),
                      m_on);
}

// Compares pointers, not contents, so an equal copy is not found. A module that is not listed
// changes nothing.
void CPluginModuleRegistry::Remove(const ModulePtr& module) {
    if (const auto found = std::ranges::find(m_modules, module); found != m_modules.end()) m_modules.erase(found);
}

// Built aside, so the target may be this registry itself.
void CPluginModuleRegistry::CopyTo(CPluginModuleRegistry& target) const {
    CPluginModuleRegistry copy;
    for (const ModulePtr& module : m_modules) copy.Add(boost::make_shared<CPluginModule>(*module));
    target = std::move(copy);
}

CString CPluginModuleRegistry::WriteXml() const {
    CString text = L"<moduleRegistry>";
    for (const ModulePtr& module : m_modules) text += module->WriteXml();
    return text + L"</moduleRegistry>";
}

// Clearing comes before parsing, which is why a failed read leaves no entries.
BOOL CPluginModuleRegistry::ReadXml(const CString& text) {
    Clear();
    const CXmlDocument xml(text);
    const XmlElement registry = xml.Root(L"moduleRegistry");
    if (!registry) return FALSE;
    for (const XmlElement module : registry.Children(L"module")) Add(boost::make_shared<CPluginModule>(module));
    return TRUE;
}

BOOL CPluginModuleRegistry::LoadFromFile(std::wstring_view path) {
    return ReadXmlFile(path, [this](const CString& text) { return ReadXml(text); });
}

BOOL CPluginModuleRegistry::SaveToFile(std::wstring_view path) const {
    return WriteXmlFile(path, WriteXml());
}

}  // namespace TevGis::Utility
