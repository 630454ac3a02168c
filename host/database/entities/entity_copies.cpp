/*
 * Makes transformed copies of entities, falling back on simpler ones where a class cannot follow
 * the transformation. The work is done on clones or parts, so the source entity stays as it is.
 */
#include "host/database/entities/entity_copies.h"

#include "host/database/entities/curve.h"

bool AppendTransformedCopies(const AcDbEntity& entity, const AcGeMatrix3d& transform, OwnedEntities& copies) {
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity.clone()));
    if (copy && copy->transformBy(transform) == Acad::eOk) {
        copies.push_back(std::move(copy));
        return true;
    }

    AcDbEntityArray parts;
    if (const AcDbCurve* curve = AcDbCurve::cast(&entity)) {
        curve->appendEntitiesFor(Transformed(curve->chain(), transform), parts);
        for (AcDbEntity* part : parts) copies.emplace_back(part);
        return true;
    }

    bool complete = entity.explode(parts) == Acad::eOk;
    // The temporary vector owns the exploded parts and deletes them after the loop; only their
    // copies are kept.
    for (const auto& part : OwnedEntities(parts.begin(), parts.end())) {
        // Later parts are still tried after one has failed.
        complete &= AppendTransformedCopies(*part, transform, copies);
    }
    return complete;
}

AcDbExtents ExtentsOf(const OwnedEntities& entities) {
    AcDbExtents all;
    for (const auto& entity : entities) {
        AcDbExtents box;
        if (entity->getGeomExtents(box) == Acad::eOk) all.addExt(box);
    }
    return all;
}

void HandOver(OwnedEntities entities, AcDbEntityArray& receiver) {
    for (auto& entity : entities) receiver.append(entity.release());
}
