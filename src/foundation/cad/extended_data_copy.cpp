#include "foundation/cad/extended_data_copy.h"

#include <algorithm>
#include <utility>

#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/extended_data.h"
#include "host/database/group_codes.h"

namespace {

bool IsWanted(const CString& name, const wchar_t* filter, bool prefixMode) {
    return !filter || (prefixMode ? name.View().starts_with(filter) : EqualNoCase(name, filter));
}

bool IsExcluded(CString name, const std::set<CString>* excluded, bool prefixMode) {
    if (!excluded) return false;
    if (!prefixMode) return excluded->contains(name.MakeUpper());
    return std::ranges::any_of(*excluded, [&](const CString& text) { return name.Find(text) >= 0; });
}

// The application's items without its name and without braces.
ResbufChain DataItemsOf(const AcDbEntity& entity, std::wstring_view application) {
    ResbufChain items;
    for (ResbufChain rest(entity.xData(application)); rest;) {
        ResbufChain item(rest.release());
        rest.reset(std::exchange(item->rbnext, nullptr));
        const bool isData = item->restype != AcDb::kDxfRegAppName && item->restype != AcDb::kDxfXdControlString;
        if (isData) items.Append(std::move(item));
    }
    return items;
}

}  // namespace

void GetXDataAppNames(AcDbObjectId id, CStringArray& names) {
    const CEntityPtr<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return;
    for (const resbuf& item : ResbufChain(entity->xData())) {
        if (item.restype == AcDb::kDxfRegAppName) names.Add(TextOf(item));
    }
}

void CopyXData(AcDbObjectId sourceId, const AcDbObjectIdArray& targetIds, const wchar_t* filter, bool prefixMode,
               const std::set<CString>* excluded) {
    CStringArray names;
    GetXDataAppNames(sourceId, names);
    const CEntityPtr<AcDbEntity> source(sourceId, AcDb::kForRead);
    for (const CString& name : names) {
        if (!IsWanted(name, filter, prefixMode) || IsExcluded(name, excluded, prefixMode)) continue;
        const ResbufChain items = DataItemsOf(*source, name);
        for (const AcDbObjectId targetId : targetIds) {
            const CEntityPtr<AcDbEntity> target(targetId, AcDb::kForWrite);
            if (target) WriteXData(*target, name, ConvertToXDataList(items.get()));
        }
    }
}
