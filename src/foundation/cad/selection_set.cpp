#include "foundation/cad/selection_set.h"

#include "host/database/group_codes.h"
#include "host/editor/selection.h"
#include "host/editor/selection_filter.h"

namespace {

constexpr std::wstring_view kWholeDrawingMode = L"X";

void AppendAlternatives(ResbufChain& filter, int group, const CStringArray* names) {
    if (!names) return;
    const bool several = names->GetSize() > 1;
    if (several) filter.Append(AcDb::kDxfOperator, kFilterBeginOr);
    for (const CString& name : *names) filter.Append(group, name);
    if (several) filter.Append(AcDb::kDxfOperator, kFilterEndOr);
}

}  // namespace

resbuf* BuildSelectionFilter(const CStringArray* types, const CStringArray* layers, const CStringArray* blocks,
                             const wchar_t* application) {
    ResbufChain filter;
    AppendAlternatives(filter, AcDb::kDxfStart, types);
    AppendAlternatives(filter, AcDb::kDxfLayerName, layers);
    AppendAlternatives(filter, AcDb::kDxfName, blocks);
    if (application && *application) {
        filter.Append(ResbufChain(acutNewRb(AcDb::kDxfXDataStart)));
        filter.Append(AcDb::kDxfRegAppName, application);
    }
    return filter.release();
}

SelectionSet::SelectionSet(const AcDbObjectIdArray& ids) {
    acedSSAdd(nullptr, nullptr, m_name);
    for (const AcDbObjectId id : ids) {
        ads_name entity;
        if (acdbGetAdsName(entity, id) == Acad::eOk) acedSSAdd(entity, m_name, m_name);
    }
}

SelectionSet::SelectionSet(const resbuf* filter) {
    acedSSGet(kWholeDrawingMode, nullptr, nullptr, filter, m_name);
}

SelectionSet::~SelectionSet() {
    acedSSFree(m_name);
}

AcDbObjectIdArray SelectionSet::Ids() const {
    int32_t length = 0;
    acedSSLength(m_name, &length);
    AcDbObjectIdArray ids;
    for (int32_t index = 0; index < length; ++index) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(m_name, index, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk) ids.append(id);
    }
    return ids;
}
