#include "host/editor/selection.h"

#include <map>
#include <unordered_set>

#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/group_codes.h"
#include "host/database/host_access.h"
#include "host/database/object_pointer.h"
#include "host/editor/selection_filter.h"
#include "host/geometry/matrix.h"

namespace {

struct Selection {
    std::vector<AcDbObjectId> ids;
    std::unordered_set<AcDbObjectId> members;

    void Add(AcDbObjectId id) {
        if (members.insert(id).second) ids.push_back(id);
    }
};

// A set's name is 0 and then its number, which no entity's name is. Numbers are never used again.
std::map<int64_t, Selection> selections;
int64_t lastNumber = 0;

Selection* Find(const ads_name set) {
    const auto found = set && set[0] == 0 ? selections.find(set[1]) : selections.end();
    return found != selections.end() ? &found->second : nullptr;
}

Selection& Keep(Selection selection, ads_name name) {
    name[0] = 0;
    name[1] = ++lastNumber;
    return selections[lastNumber] = std::move(selection);
}

// False when the filter is faulty.
bool AddPassing(AcDbObjectId spaceId, const resbuf* filter, Selection& selection) {
    const auto* space = PeekObject<AcDbBlockTableRecord>(spaceId);
    if (!space) return true;
    for (const AcDbObjectId id : space->entityIds()) {
        const std::optional<bool> passes = PassesFilter(*PeekObject<AcDbEntity>(id), filter);
        if (!passes) return false;
        if (*passes) selection.Add(id);
    }
    return true;
}

AcGeMatrix3d MatrixOf(const ads_matrix rows) {
    const auto column = [rows](int index) { return AcGeVector3d(rows[0][index], rows[1][index], rows[2][index]); };
    return AcGeMatrix3d().setCoordSystem(AcGePoint3d::kOrigin + column(3), column(0), column(1), column(2));
}

// Tried on a copy, since the host cannot take a change back.
bool CanTake(const AcDbEntity& entity, const AcGeMatrix3d& transform) {
    const std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(entity.clone()));
    return copy && copy->transformBy(transform) == Acad::eOk;
}

}  // namespace

int acedSSAdd(const ads_name entity, const ads_name set, ads_name result) {
    AcDbObjectId id;
    if (entity && (acdbGetObjectId(id, entity) != Acad::eOk || !PeekObject<AcDbEntity>(id))) return RTERROR;
    Selection* selection = set ? Find(set) : &Keep({}, result);
    if (!selection) return RTERROR;
    if (entity) selection->Add(id);
    if (set) {
        result[0] = set[0];
        result[1] = set[1];
    }
    return RTNORM;
}

int acedSSGet(std::wstring_view mode, const void*, const void*, const resbuf* filter, ads_name result) {
    const AcDbDatabase* database = acdbCurDwg();
    if (!database || !EqualNoCase(mode, L"X")) return RTERROR;
    Selection found;
    for (const AcDbObjectId spaceId : {database->modelSpaceId(), database->paperSpaceId()}) {
        if (!AddPassing(spaceId, filter, found)) return RTERROR;
    }
    if (found.ids.empty()) return RTERROR;
    Keep(std::move(found), result);
    return RTNORM;
}

int acedSSLength(const ads_name set, int32_t* length) {
    const Selection* selection = Find(set);
    if (!selection) return RTERROR;
    *length = static_cast<int32_t>(selection->ids.size());
    return RTNORM;
}

int acedSSName(const ads_name set, int32_t index, ads_name entity) {
    const Selection* selection = Find(set);
    if (!selection || index < 0 || index >= std::ssize(selection->ids)) return RTERROR;
    return acdbGetAdsName(entity, selection->ids[index]) == Acad::eOk ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name set) {
    if (!Find(set)) return RTERROR;
    selections.erase(set[1]);
    return RTNORM;
}

int acedXformSS(const ads_name set, const ads_matrix transform) {
    const Selection* selection = Find(set);
    const AcGeMatrix3d matrix = MatrixOf(transform);
    if (!selection || selection->ids.empty() || matrix.det() == 0.0) return RTERROR;
    std::vector<AcDbObjectPointer<AcDbEntity>> entities;
    for (const AcDbObjectId id : selection->ids) {
        const auto& entity = entities.emplace_back(id, AcDb::kForWrite);
        if (!entity || !CanTake(*entity, matrix)) return RTERROR;
    }
    for (const auto& entity : entities) entity->transformBy(matrix);
    return RTNORM;
}

size_t SelectionSetCount() {
    return selections.size();
}
