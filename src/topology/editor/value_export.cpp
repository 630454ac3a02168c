// Extended data that is meant for other programs.
#include <utility>

#include "data/config/module_configuration.h"
#include "data/definitions/data_api.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/extended_data.h"
#include "foundation/cad/selection_set.h"
#include "foundation/xml/xml_document.h"
#include "topology/editor/topo_editor.h"

namespace TevGis::Topology {

namespace {

using Data::CDataBox;

// The registered application under which SelectEntitiesWith3DView searches; the applications that
// ExportValuesAsExtendedData writes under come from the configuration file instead.
constexpr const wchar_t* kView3dApplication = L"TEV_3DVIEW";
constexpr std::wstring_view kExportConfigurationFile = L"configVRMData.xml";

// Builds a chain of exactly one item, whose group code follows the kind of the value. Kinds other
// than real, short and long go out as text.
ResbufChain ItemOf(const CDataBox& value) {
    ResbufChain item;
    switch (value.GetType()) {
    case Data::kRealKind: item.Append(AcDb::kDxfXdReal, value.GetDouble()); break;
    case Data::kShortKind:
    case Data::kLongKind: {
        const int32_t number = value.GetLong();
        // The size of the number decides the code, not its declared kind: a long holding 32767 is
        // written as a 16-bit integer, while 32768 needs the 32-bit code.
        item.Append(std::in_range<int16_t>(number) ? AcDb::kDxfXdInteger16 : AcDb::kDxfXdInteger32, number);
        break;
    }
    default: item.Append(AcDb::kDxfXdAsciiString, value.GetString());
    }
    return item;
}

void Export(const CDataBox& value, std::wstring_view application, const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids) {
        // An object that cannot be opened for writing is skipped, and the loop goes on with the
        // next id.
        if (const CEntityPtr<AcDbEntity> object{id, AcDb::kForWrite}) WriteXData(*object, application, ItemOf(value));
    }
}

}  // namespace

int CTopoEditor::SelectEntitiesWith3DView(AcDbObjectIdArray& ids) const {
    ResbufChain filter(BuildSelectionFilter(nullptr, nullptr, nullptr, kView3dApplication));
    ids.append(SelectionSet(filter.get()).Ids());
    // Ownership passes from the wrapper to acutRelRb, so the chain is freed once; the result is
    // the status of that release, not a count of entities.
    return acutRelRb(filter.release());
}

int CTopoEditor::ExportValuesAsExtendedData(
    const std::map<boost::shared_ptr<CEntity>, AcDbObjectIdArray>& entities) const {
    CXmlDocument configuration;
    const CString folder = CModuleConfiguration::GetInstance()->GetFolder(kInstallFolder);
    // Without a readable configuration nothing is exported, and the result is 0 just as after a
    // full run.
    if (!configuration.LoadFile(folder + kExportConfigurationFile)) return 0;

    for (const XmlElement data : configuration.Root(L"vrmexport").Children(L"data")) {
        const CString id = data.Attribute(L"uname");
        const CString application = data.Attribute(L"vrmname");
        // A rule needs both the id of the value and the application name to write under; one that
        // lacks either is passed over.
        if (id.IsEmpty() || application.IsEmpty()) continue;
        for (const auto& [entity, objectIds] : entities) {
            // An entity that yields no value is skipped, so extended data already on its objects
            // stays as it was.
            if (CDataBox value; Data::GetEntityDataById(id, entity.get(), value)) Export(value, application, objectIds);
        }
    }
    return 0;
}

}  // namespace TevGis::Topology
