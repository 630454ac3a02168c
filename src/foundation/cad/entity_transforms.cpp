#include "foundation/cad/entity_transforms.h"

#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/selection_set.h"
#include "host/database/database.h"
#include "host/database/group_codes.h"
#include "host/database/id_mapping.h"
#include "host/editor/selection.h"

namespace {

Acad::ErrorStatus CloneInPlace(AcDbObjectId id, AcDbObjectIdArray& cloneIds) {
    CEntityPtr<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return entity.GetStatus();
    const AcDbObjectId ownerId = entity->ownerId();
    entity.Close();

    AcDbIdMapping mapping;
    const Acad::ErrorStatus status = id.database()->deepCloneObjects({id}, ownerId, mapping);
    if (status != Acad::eOk) return status;
    for (const AcDbIdPair& pair : mapping) {
        if (pair.isCloned()) cloneIds.append(pair.value());
    }
    return Acad::eOk;
}

bool TransformEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& transform) {
    ads_matrix matrix;
    ToAdsMatrix(transform, matrix);
    return acedXformSS(SelectionSet(ids).Name(), matrix) == RTNORM;
}

}  // namespace

Acad::ErrorStatus CloneEntities(const AcDbObjectIdArray& ids, AcDbObjectIdArray& cloneIds) {
    if (ids.isEmpty()) return kNothingToClone;
    cloneIds.removeAll();
    for (const AcDbObjectId id : ids) {
        if (const Acad::ErrorStatus status = CloneInPlace(id, cloneIds); status != Acad::eOk) return status;
    }
    return Acad::eOk;
}

Acad::ErrorStatus CloneEntity(AcDbObjectId id, AcDbObjectId& cloneId) {
    AcDbObjectIdArray cloneIds;
    const Acad::ErrorStatus status = CloneEntities({id}, cloneIds);
    if (status != Acad::eOk) return status;
    if (cloneIds.isEmpty()) return Acad::eNotApplicable;  // the host cannot copy this kind of entity
    cloneId = cloneIds.first();
    return Acad::eOk;
}

bool MoveEntities(const AcDbObjectIdArray& ids, const AcGeVector3d& step) {
    return TransformEntities(ids, AcGeMatrix3d::translation(step));
}

bool MoveEntity(AcDbObjectId id, const AcGeVector3d& step) {
    return MoveEntities({id}, step);
}

bool ScaleEntitiesAt(const AcDbObjectIdArray& ids, const AcGeScale3d& scale, const AcGePoint3d& basePoint) {
    return TransformEntities(ids, AcGeMatrix3d::scaling(scale, basePoint));
}

bool ScaleEntityAt(AcDbObjectId id, const AcGeScale3d& scale, const AcGePoint3d& basePoint) {
    return ScaleEntitiesAt({id}, scale, basePoint);
}

bool MoveEntitiesToPoint(const AcDbObjectIdArray& ids, const AcGePoint3d& target) {
    const std::optional<AcDbExtents> box = CombinedExtents(ids);
    return box && MoveEntities(ids, target - PlanCentreOf(*box));
}

bool MoveEntityToPoint(AcDbObjectId id, const AcGePoint3d& target) {
    return MoveEntitiesToPoint({id}, target);
}

bool ScaleEntities(const AcDbObjectIdArray& ids, const AcGeScale3d& scale) {
    const std::optional<AcDbExtents> box = CombinedExtents(ids);
    return box && ScaleEntitiesAt(ids, scale, PlanCentreOf(*box));
}

bool ScaleEntity(AcDbObjectId id, const AcGeScale3d& scale) {
    return ScaleEntities({id}, scale);
}

std::optional<AcDbExtents> CombinedExtents(const AcDbObjectIdArray& ids) {
    AcDbExtents combined;
    for (const AcDbObjectId id : ids) {
        const CEntityPtr<AcDbEntity> entity(id, AcDb::kForRead);
        AcDbExtents extents;
        if (entity && entity->getGeomExtents(extents) == Acad::eOk) combined.addExt(extents);
    }
    return combined.isEmpty() ? std::nullopt : std::optional(combined);
}

AcGePoint3d PlanCentreOf(const AcDbExtents& box) {
    return {(box.minPoint().x + box.maxPoint().x) / 2.0, (box.minPoint().y + box.maxPoint().y) / 2.0, 0.0};
}

void ToAdsMatrix(const AcGeMatrix3d& transform, ads_matrix matrix) {
    AcGePoint3d origin;
    AcGeVector3d axes[3];
    transform.getCoordSystem(origin, axes[0], axes[1], axes[2]);
    for (unsigned row = 0; row < 3; ++row) {
        for (unsigned column = 0; column < 3; ++column) matrix[row][column] = axes[column][row];
        matrix[row][3] = origin[row];
        matrix[3][row] = 0.0;
    }
    matrix[3][3] = 1.0;
}
