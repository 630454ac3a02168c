// The members of a section that answer from the pipe catalog.

#include "catalog/model/catalog_keys.h"
#include "catalog/pipes/pipe_manager.h"
#include "data/definitions/entity_values.h"
#include "data/properties/property_ex.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/section.h"

namespace TevGis::Topology {
namespace {

using namespace Data;

// Also the answer of PipeKindOf for a type without a digit in the expected place.
constexpr int kRoundPipe = 0;

// The digit in a type such as "PIPETYP3".
int PipeKindOf(std::wstring_view pipeType) {
    // Counted from zero, so "PIPETYP3" gives 3. Only this one character is read: "PIPETYP12" gives
    // 1, and "PIPETYP" is too short and gives 0.
    constexpr size_t kKindIndex = 7;
    const wchar_t kind = pipeType.size() > kKindIndex ? pipeType[kKindIndex] : L'\0';
    return kind >= L'0' && kind <= L'9' ? kind - L'0' : kRoundPipe;
}

// Null when the item lacks the property.
const CDataBox* FindHiddenValue(const CCatalogItem& item, std::wstring_view key) {
    // The pointer leads into the item's own property, so the caller has to hold the item while
    // using it.
    const CPropertyEx* property = item.FindProperty(key);
    return property ? &property->GetHiddenValue() : nullptr;
}

}  // namespace

CatalogItemPtr& CSection::GetPipeCatalogItem(CatalogItemPtr& out) const {
    const std::optional<CString> key = ReadEntityText(CEntityDataDefinitions::GetInstance()->GetPipeRef(), this);
    // The assignment belongs to the last branch only: a section without a pipe reference sets the
    // output to null.
    return key ? CPipeManager::FindPipeCatalogItem(out, *key) : out = nullptr;
}

// On false no output has been touched. On true a value is written only where the item has the
// property, so callers should set defaults first. A round pipe can fill du but leaves buhu and
// varval alone; "PIPETYP3" does the reverse. The wall, material and name are read for both.
bool CSection::getPipe(int& pipeKind, std::wstring& name, std::wstring& material, double& du, int& buhu, double& varval,
                       double& t) {
    // Holds the item for the whole method, since the property and value pointers below lead into
    // it.
    CatalogItemPtr item;
    const CPropertyEx* type = GetPipeCatalogItem(item) ? item->FindProperty(ItemKey::kPipeType) : nullptr;
    if (!type) return false;

    // The type comes from the property's ordinary value, whereas the fields below read the hidden
    // values.
    pipeKind = PipeKindOf(type->GetValue().GetString());
    if (pipeKind == kRoundPipe) {
        if (const auto* value = FindHiddenValue(*item, ItemKey::kPipeDiameter)) du = value->GetDouble();
    } else {
        if (const auto* value = FindHiddenValue(*item, ItemKey::kPipeProfileRatio)) buhu = value->GetShort();
        if (const auto* value = FindHiddenValue(*item, ItemKey::kPipeProfileValue)) varval = value->GetDouble();
    }
    if (const auto* value = FindHiddenValue(*item, ItemKey::kPipeWall)) t = value->GetDouble();
    if (const auto* value = FindHiddenValue(*item, ItemKey::kPipeMaterial)) material = value->GetString().View();
    if (const auto* value = FindHiddenValue(*item, ItemKey::kName)) name = value->GetString().View();
    return true;
}

}  // namespace TevGis::Topology
