// The sketches of pipe and manhole types, which are picture files in the install folder.

#include "catalog/manholes/manhole_plugin.h"
#include "catalog/model/catalog_manager.h"
#include "catalog/pipes/pipe_manager.h"
#include "data/config/module_configuration.h"
#include "host/os/file_find.h"
#include "host/os/format.h"

namespace TevGis::Data {
namespace {

HBITMAP LoadSketch(std::wstring_view name, int unused) {
    // A name may come from a drawing's catalog, and must not lead out of the folder or match other sketches.
    if (name.find_first_of(L"\\/*?") != std::wstring_view::npos) return nullptr;
    const CString folder = CModuleConfiguration::GetInstance()->GetFolder(kInstallFolder);
    if (folder.IsEmpty()) return nullptr;

    const CFileFind files(FormatText(L"%scatalogSketch\\%s.*", folder, name));
    return files.IsEmpty() ? nullptr : CCatalogManager::LoadPictureFromFile(files.begin()->path, unused);
}

}  // namespace

HBITMAP IManholeTypePlugin::LoadCatalogSketch(std::wstring_view sketchName, int unused) {
    return LoadSketch(sketchName, unused);
}

HBITMAP CPipeManager::LoadCatalogSketch(std::wstring_view sketchName, int unused) {
    return LoadSketch(sketchName, unused);
}

}  // namespace TevGis::Data
