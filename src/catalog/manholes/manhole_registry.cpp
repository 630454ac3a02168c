/*
 * Loads the manhole plug-ins, keeps them by name and finds the one that answers for an item. The
 * first GetInstance call loads the modules, whose plug-ins then add themselves through the two Add
 * methods. Lookups by item or properties first reduce their argument to a type name and then
 * search the maps by it. The last two functions convert between metres and drawing units.
 */
#include "catalog/manholes/manhole_registry.h"

#include <utility>

#include "catalog/model/catalog_keys.h"
#include "data/config/module_configuration.h"
#include "data/properties/properties_ex.h"
#include "foundation/store/shared_lookup.h"
#include "host/os/file_find.h"
#include "host/os/modules.h"

namespace TevGis::Data {
namespace {

// The modules stay loaded and keep their objects. One that does not load or lacks the entry is passed over.
template <class Plugin>
void LoadPlugins(std::wstring_view pattern, const char* entryName) {
    for (const CFileFind::Match& file : CFileFind(pattern)) {
        const HMODULE module = LoadLibraryW(file.path);
        // The function type is taken on trust from the template argument, so the entry name and
        // the plug-in interface must be changed together.
        const auto entry = module ? GetProcAddress<Plugin*()>(module, entryName) : nullptr;
        if (Plugin* plugin = entry ? entry() : nullptr) plugin->Initialize();
    }
}

void LoadInstalledPlugins() {
    const CString folder = CModuleConfiguration::GetInstance()->GetFolder(kInstallFolder);
    // Without an install folder the patterns would match in the current folder, which may be anybody's.
    if (folder.IsEmpty()) return;
    // The folder is joined to the pattern as it stands, so it has to end in a separator. A
    // component module does not match the first pattern, because its name has Component before
    // Type.
    LoadPlugins<IManholeTypePlugin>(folder + L"TEVXManholeType*.arx", "GetManholePlugin");
    LoadPlugins<IManholeComponentPlugin>(folder + L"TEVXManholeComponentType*.arx", "GetManholeComponentPlugin");
}

double UnitsPerMetre(int unit) {
    constexpr int kMillimetres = 0;
    constexpr int kCentimetres = 1;
    switch (unit) {
    case kMillimetres: return 1000.0;
    case kCentimetres: return 100.0;
    default: return 1.0;
    }
}

}  // namespace

CManholePluginRegistry* CManholePluginRegistry::GetInstance() {
    static CManholePluginRegistry instance;
    // The plug-ins ask for the instance while they are being loaded.
    static bool loadingBegun = false;
    // The flag is set before loading starts. A plug-in that calls back during its Initialize
    // therefore gets the instance at once instead of starting the loading again, but it sees only
    // the plug-ins added so far.
    if (!std::exchange(loadingBegun, true)) LoadInstalledPlugins();
    return &instance;
}

void CManholePluginRegistry::AddTypePlugin(const CString& typeName, boost::shared_ptr<IManholeTypePlugin> plugin) {
    m_typePlugins.try_emplace(typeName, std::move(plugin));
}

void CManholePluginRegistry::AddComponentPlugin(const CString& componentName,
                                                boost::shared_ptr<IManholeComponentPlugin> plugin, unsigned kind) {
    m_componentPlugins.try_emplace(componentName, std::move(plugin));
    // The kind must be added before anyone asks for it by name, since asking stores a 0 that this
    // call would not replace.
    m_componentKinds.try_emplace(componentName, kind);
}

IManholeTypePlugin* CManholePluginRegistry::FindTypePlugin(std::wstring_view typeName) const {
    // The caller gets a plain pointer; the map's shared pointer keeps the ownership.
    IManholeTypePlugin* plugin = FindShared(m_typePlugins, typeName).get();
    return plugin ? plugin : FindComponentPlugin(typeName);
}

IManholeTypePlugin* CManholePluginRegistry::FindTypePlugin(const CCatalogItem* item) const {
    CString typeName;
    // The name is passed on as a view, so this string has to live until the lookup is done.
    return FindTypePlugin(GetManholeTypeName(typeName, item));
}

IManholeTypePlugin* CManholePluginRegistry::FindTypePlugin(const CPropertiesEx* properties) const {
    CString typeName;
    return FindTypePlugin(GetManholeTypeName(typeName, properties));
}

IManholeComponentPlugin* CManholePluginRegistry::FindComponentPlugin(std::wstring_view typeName) const {
    return FindShared(m_componentPlugins, typeName).get();
}

IManholeComponentPlugin* CManholePluginRegistry::FindComponentPlugin(const CatalogItemPtr& item) const {
    return FindComponentPlugin(item.get());
}

IManholeComponentPlugin* CManholePluginRegistry::FindComponentPlugin(const CCatalogItem* item) const {
    CString typeName;
    return FindComponentPlugin(GetManholeTypeName(typeName, item));
}

IManholeComponentPlugin* CManholePluginRegistry::FindComponentPlugin(const CPropertiesEx* properties) const {
    CString typeName;
    return FindComponentPlugin(GetManholeTypeName(typeName, properties));
}

CString& CManholePluginRegistry::GetManholeTypeName(CString& out, const CatalogItemPtr& item) {
    return GetManholeTypeName(out, item.get());
}

CString& CManholePluginRegistry::GetManholeTypeName(CString& out, const CCatalogItem* item) {
    return GetManholeTypeName(out, item ? item->GetProperties() : nullptr);
}

CString& CManholePluginRegistry::GetManholeTypeName(CString& out, const CPropertiesEx* properties) {
    // The assignment belongs to the last branch alone. It clears the output, so that text from an
    // earlier call does not pass for a type name.
    return properties ? properties->GetString(out, ItemKey::kManholeType, L"", kShownValue) : out = CString();
}

unsigned CManholePluginRegistry::GetComponentKind(IManholeComponentPlugin* plugin) {
    ItemTemplatePtr itemTemplate;
    if (plugin) plugin->GetItemTemplate(itemTemplate);
    // The kind is found under the template's item type, not under the name the plug-in was added
    // with, so the two must agree. Without a plug-in or a template it is 0.
    return itemTemplate ? GetComponentKind(itemTemplate->GetItemType()) : 0;
}

double CManholePluginRegistry::ToDrawingUnits(double scale, int unit, double value) {
    // With scale 0.02 and millimetres, 1.5 metres become 0.02 * 1.5 * 1000 = 30 units.
    return scale * value * UnitsPerMetre(unit);
}

double CManholePluginRegistry::FromDrawingUnits(double scale, int unit, double value) {
    // The exact inverse: 30 / (0.02 * 1000) is 1.5 again. The scale must not be 0.
    return value / (scale * UnitsPerMetre(unit));
}

}  // namespace TevGis::Data
