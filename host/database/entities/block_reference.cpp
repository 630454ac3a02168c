#include "host/database/entities/block_reference.h"

#include <algorithm>
#include <unordered_map>

#include "host/database/block_table.h"
#include "host/database/entities/entity_copies.h"
#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/host_access.h"

namespace {

constexpr int kDxfXScale = 41;
constexpr int kDxfYScale = 42;
constexpr int kDxfZScale = 43;

// Measuring a block takes the call stack for each level of blocks inside it.
constexpr int kMostLevels = 256;

// The levels of blocks that a block shows, itself included; more than `room` as soon as they are known not to fit.
int LevelsOf(AcDbObjectId blockId, int room, std::unordered_map<AcDbObjectId, int>& known) {
    const auto* block = PeekObject<AcDbBlockTableRecord>(blockId);
    if (!block) return 0;
    if (const auto found = known.find(blockId); found != known.end()) return found->second;

    int levels = 1;
    for (const AcDbObjectId id : block->entityIds()) {
        if (levels > room) return levels;
        if (const auto* reference = PeekObject<AcDbBlockReference>(id)) {
            levels = std::max(levels, 1 + LevelsOf(reference->blockTableRecord(), room - 1, known));
        }
    }
    return known[blockId] = levels;
}

// Only a damaged file holds a block that shows itself, or one nested so deeply that it might as well.
Acad::ErrorStatus GetBlockEntities(AcDbObjectId blockId, std::vector<AcDbEntity*>& entities) {
    const auto* block = PeekObject<AcDbBlockTableRecord>(blockId);
    if (!block) return Acad::eKeyNotFound;
    std::unordered_map<AcDbObjectId, int> known;
    if (LevelsOf(blockId, kMostLevels, known) > kMostLevels) return Acad::eSelfReference;

    for (const AcDbObjectId id : block->entityIds()) {
        if (auto* entity = PeekObject<AcDbEntity>(id)) entities.push_back(entity);
    }
    return Acad::eOk;
}

// A reference shows its attributes in place of their definitions, unless those are constant.
bool IsShownByReference(const AcDbEntity& entity) {
    if (const auto* definition = AcDbAttributeDefinition::cast(&entity)) {
        return definition->isConstant() && !definition->isInvisible();
    }
    const auto* attribute = AcDbAttribute::cast(&entity);
    return !attribute || (!attribute->isInvisible() && !attribute->textString().IsEmpty());
}

bool AreAtRightAngles(const AcGeVector3d& first, const AcGeVector3d& second) {
    return SpanSquare(first.normal(), second.normal());
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, "INSERT");

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
    return normal.isZeroLength() ? Acad::eInvalidInput : Assign(m_normal, normal.normal());
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
    return scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0 ? Acad::eInvalidInput : Assign(m_scale, scale);
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    const AcGeVector3d xAxis = DirectionInPlane(m_rotation, m_normal);
    AcGeMatrix3d placement;
    placement.setCoordSystem(m_position, xAxis * m_scale.sx, m_normal.crossProduct(xAxis) * m_scale.sy,
                             m_normal * m_scale.sz);
    const auto* block = PeekObject<AcDbBlockTableRecord>(m_blockId);
    return block ? placement * AcGeMatrix3d::translation(-block->origin().asVector()) : placement;
}

Acad::ErrorStatus AcDbBlockReference::geomExtentsBestFit(AcDbExtents& extents, const AcGeMatrix3d& transform) const {
    std::vector<AcDbEntity*> entities;
    if (const Acad::ErrorStatus status = GetBlockEntities(m_blockId, entities); status != Acad::eOk) return status;

    OwnedEntities shown;
    const auto show = [&](const std::vector<AcDbEntity*>& sources, const AcGeMatrix3d& placement) {
        for (const AcDbEntity* entity : sources) {
            if (IsShownByReference(*entity)) AppendTransformedCopies(*entity, placement, shown);
        }
    };
    show(entities, transform * blockTransform());
    show(m_attributes.Entities(), transform);

    extents = ExtentsOf(shown);
    if (extents.isEmpty()) extents.addPoint(transform * m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::explode(AcDbEntityArray& parts) const {
    std::vector<AcDbEntity*> entities;
    if (const Acad::ErrorStatus status = GetBlockEntities(m_blockId, entities); status != Acad::eOk) return status;

    OwnedEntities copies;
    const AcGeMatrix3d placement = blockTransform();
    for (const AcDbEntity* entity : entities) {
        if (!AppendTransformedCopies(*entity, placement, copies)) return Acad::eCannotExplodeEntity;
    }
    HandOver(std::move(copies), parts);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& transform) {
    const AcGeVector3d direction = DirectionInPlane(m_rotation, m_normal);
    const AcGeVector3d xAxis = transform * direction;
    const AcGeVector3d yAxis = transform * m_normal.crossProduct(direction);
    const AcGeVector3d zAxis = transform * m_normal;
    if (!AreAtRightAngles(xAxis, yAxis) || !AreAtRightAngles(yAxis, zAxis) || !AreAtRightAngles(zAxis, xAxis)) {
        return Acad::eCannotScaleNonUniformly;
    }

    // A mirror image has a negative scale factor along X.
    const double handedness = transform.det() < 0.0 ? -1.0 : 1.0;
    m_scale = {m_scale.sx * xAxis.length() * handedness, m_scale.sy * yAxis.length(), m_scale.sz * zAxis.length()};
    m_normal = zAxis.normal();
    m_rotation = AngleInPlane(xAxis * handedness, m_normal);
    m_position.transformBy(transform);
    return Acad::eOk;
}

void AcDbBlockReference::visitReferences(const IdVisitor& visit) {
    AcDbEntity::visitReferences(visit);
    visit(m_blockId);
}

bool AcDbBlockReference::hasDxfForm() const {
    return PeekObject<AcDbBlockTableRecord>(m_blockId) != nullptr;
}

void AcDbBlockReference::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    m_blockId = fields.Symbol<AcDbBlockTable>(AcDb::kDxfName);
    m_normal = ReadNormal(fields);
    m_position = ReadPlanePoint(fields, kDxfFirstPoint, m_normal);
    m_rotation = fields.Angle(kDxfRotation);
    setScaleFactors({fields.Real(kDxfXScale, 1.0), fields.Real(kDxfYScale, 1.0), fields.Real(kDxfZScale, 1.0)});
}

void AcDbBlockReference::dxfOutFields(DxfOutput& out) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbBlockReference");
    if (!m_attributes.Entities().empty()) out.Int(kDxfEntitiesFollow, 1);
    out.Symbol(AcDb::kDxfName, m_blockId);
    WritePlanePoint(out, kDxfFirstPoint, m_position, m_normal);
    if (m_scale.sx != 1.0) out.Real(kDxfXScale, m_scale.sx);
    if (m_scale.sy != 1.0) out.Real(kDxfYScale, m_scale.sy);
    if (m_scale.sz != 1.0) out.Real(kDxfZScale, m_scale.sz);
    if (m_rotation != 0.0) out.Angle(kDxfRotation, m_rotation);
    WriteNormal(out, m_normal);
}
