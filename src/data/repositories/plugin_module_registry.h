// A list of plug-in module files that can be switched on and off, and its XML file. It loads no module.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "foundation/xml/xml_element.h"
#include "host/os/cstring.h"
#include "host/os/types.h"

namespace TevGis::Utility {

class CPluginModule {
public:
    CPluginModule() = default;
    // From a "module" element.
    explicit CPluginModule(XmlElement element);

    void CopyTo(CPluginModule& target) const { target = *this; }

    int GetMsgName() const { return m_nameMessage; }
    // Also sets the name, to the message's text.
    void SetMsgName(uint32_t message);
    CString GetName() const { return m_name; }
    CString GetFileName() const { return m_fileName; }
    int IsOn() const { return m_on; }
    void SetOn(int on) { m_on = on; }

    CString WriteXml() const;

private:
    int m_nameMessage = 0;
    CString m_name;
    CString m_fileName;
    int m_on = 0;
};

// A copy shares its entries with the source; CopyTo makes new ones.
class CPluginModuleRegistry {
public:
    using ModulePtr = boost::shared_ptr<CPluginModule>;

    std::vector<ModulePtr>& GetModules() { return m_modules; }
    void Add(const ModulePtr& module) { m_modules.push_back(module); }
    // Only the first entry that holds it.
    void Remove(const ModulePtr& module);
    void Clear() { m_modules.clear(); }
    void CopyTo(CPluginModuleRegistry& target) const;

    CString WriteXml() const;
    // Replaces the entries. FALSE, with none left, when the text holds no registry.
    BOOL ReadXml(const CString& text);
    BOOL LoadFromFile(std::wstring_view path);
    BOOL SaveToFile(std::wstring_view path) const;

private:
    std::vector<ModulePtr> m_modules;
};

}  // namespace TevGis::Utility
