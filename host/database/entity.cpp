#include "host/database/entity.h"

#include "host/database/database.h"
#include "host/database/host_access.h"
#include "host/database/sub_entity_list.h"
#include "host/database/symbol_tables.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"

namespace {

template <class Change>
void ChangeSubEntities(AcDbEntity& owner, Change change) {
    const SubEntityList* list = owner.subEntities();
    if (!list) return;
    for (AcDbEntity* entity : list->Entities()) {
        const HostWriteAccess access(*entity);
        change(*entity);
    }
}

template <class Table>
Acad::ErrorStatus FindRecord(const AcDbEntity& entity, std::wstring_view name, AcDbObjectId& id) {
    const AcDbDatabase* database = entity.database() ? entity.database() : acdbCurDwg();
    if (!database) return Acad::eNoDatabase;
    id = database->symbolId<Table>(name);
    return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

template <class Table>
Acad::ErrorStatus CheckRecord(const AcDbEntity& entity, AcDbObjectId id) {
    if (id.isNull()) return Acad::eNullObjectId;
    if (!PeekObject<typename Table::Record>(id)) return Acad::eInvalidInput;
    return entity.database() && entity.database() != id.database() ? Acad::eWrongDatabase : Acad::eOk;
}

// The record itself when it is the database's own, else the database's record of that name, else the fallback.
template <class Table>
AcDbObjectId RecordIn(const AcDbDatabase& database, AcDbObjectId id, AcDbObjectId fallback) {
    if (!id.isNull() && id.database() != &database) id = database.symbolId<Table>(SymbolNameOf(id));
    return id.isNull() ? fallback : id;
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbEntity, AcDbObject, "");

template <class Value>
Acad::ErrorStatus AcDbEntity::SetProperty(Value AcDbEntity::*property, const Value& value, bool doSubents) {
    const Acad::ErrorStatus status = Assign(this->*property, value);
    if (status == Acad::eOk && doSubents) ChangeSubEntities(*this, [&](AcDbEntity& sub) { sub.*property = value; });
    return status;
}

CString AcDbEntity::layer() const {
    return SymbolNameOf(m_layerId);
}

Acad::ErrorStatus AcDbEntity::setLayer(std::wstring_view name, bool doSubents, bool) {
    AcDbObjectId id;
    const Acad::ErrorStatus status = FindRecord<AcDbLayerTable>(*this, name, id);
    return status == Acad::eOk ? setLayer(id, doSubents) : status;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId id, bool doSubents, bool) {
    const Acad::ErrorStatus status = CheckRecord<AcDbLayerTable>(*this, id);
    return status == Acad::eOk ? SetProperty(&AcDbEntity::m_layerId, id, doSubents) : status;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool doSubents) {
    return SetProperty(&AcDbEntity::m_color, color, doSubents);
}

Acad::ErrorStatus AcDbEntity::setColorIndex(int index, bool doSubents) {
    AcCmColor color;
    const Acad::ErrorStatus status = color.setColorIndex(index);
    return status == Acad::eOk ? setColor(color, doSubents) : status;
}

CString AcDbEntity::linetype() const {
    return SymbolNameOf(m_linetypeId);
}

Acad::ErrorStatus AcDbEntity::setLinetype(std::wstring_view name, bool doSubents) {
    AcDbObjectId id;
    const Acad::ErrorStatus status = FindRecord<AcDbLinetypeTable>(*this, name, id);
    return status == Acad::eOk ? setLinetype(id, doSubents) : status;
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId id, bool doSubents) {
    const Acad::ErrorStatus status = CheckRecord<AcDbLinetypeTable>(*this, id);
    return status == Acad::eOk ? SetProperty(&AcDbEntity::m_linetypeId, id, doSubents) : status;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool doSubents) {
    return scale > 0.0 ? SetProperty(&AcDbEntity::m_linetypeScale, scale, doSubents) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, bool doSubents) {
    return SetProperty(&AcDbEntity::m_lineWeight, weight, doSubents);
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool doSubents) {
    return SetProperty(&AcDbEntity::m_visibility, visibility, doSubents);
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, bool doSubents) {
    if (!other) return Acad::eNullObjectPointer;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    setLayer(other->m_layerId, doSubents);
    setLinetype(other->m_linetypeId, doSubents);
    setLinetypeScale(other->m_linetypeScale, doSubents);
    setColor(other->m_color, doSubents);
    setLineWeight(other->m_lineWeight, doSubents);
    return setVisibility(other->m_visibility, doSubents);
}

Acad::ErrorStatus AcDbEntity::highlight(const AcDbFullSubentPath&, bool) const {
    m_highlighted = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight(const AcDbFullSubentPath&, bool) const {
    m_highlighted = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& transform) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    const Acad::ErrorStatus status = subTransformBy(transform);
    if (status == Acad::eOk) ChangeSubEntities(*this, [&](AcDbEntity& sub) { sub.transformBy(transform); });
    return status;
}

Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) {
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents&) const {
    return Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbEntity::explode(AcDbEntityArray&) const {
    return Acad::eCannotExplodeEntity;
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&) const {
    return Acad::eNotImplementedYet;
}

void AcDbEntity::dxfInFields(const DxfFields& fields) {
    // Some classes use the same codes for groups of their own, but never the layer's.
    m_layerId = fields.Symbol<AcDbLayerTable>(AcDb::kDxfLayerName);
    const DxfFields own = fields.Subclass("AcDbEntity");
    m_linetypeId = own.Symbol<AcDbLinetypeTable>(AcDb::kDxfLinetypeName);
    m_color.setColorIndex(own.Int(AcDb::kDxfColor, AcCmColor::kByLayer));
    if (const DxfGroup* rgb = own.Find(AcDb::kDxfColorRGB)) m_color.setRGB(rgb->Int());
    m_lineWeight = static_cast<AcDb::LineWeight>(own.Int(AcDb::kDxfLineWeight, AcDb::kLnWtByLayer));
    m_linetypeScale = own.Real(AcDb::kDxfLinetypeScale, 1.0);
    m_visibility = own.Int(AcDb::kDxfVisibility) != 0 ? AcDb::kInvisible : AcDb::kVisible;
}

void AcDbEntity::dxfOutFields(DxfOutput& out) const {
    const AcDbDatabase* drawing = database();
    out.Subclass("AcDbEntity");
    if (drawing && ownerId() == drawing->paperSpaceId()) out.Int(AcDb::kDxfPaperSpace, 1);
    out.Symbol(AcDb::kDxfLayerName, m_layerId);
    if (drawing && m_linetypeId != drawing->byLayerLinetype()) out.Symbol(AcDb::kDxfLinetypeName, m_linetypeId);
    if (colorIndex() != AcCmColor::kByLayer) out.Int(AcDb::kDxfColor, colorIndex());
    if (m_color.isByColor()) out.Int(AcDb::kDxfColorRGB, m_color.rgb());
    if (m_lineWeight != AcDb::kLnWtByLayer) out.Int(AcDb::kDxfLineWeight, m_lineWeight);
    if (m_linetypeScale != 1.0) out.Real(AcDb::kDxfLinetypeScale, m_linetypeScale);
    if (m_visibility != AcDb::kVisible) out.Int(AcDb::kDxfVisibility, m_visibility);
}

void AcDbEntity::visitReferences(const IdVisitor& visit) {
    visit(m_layerId);
    visit(m_linetypeId);
}

void AcDbEntity::onAddedToDatabase() {
    const AcDbDatabase& drawing = *database();
    m_layerId = RecordIn<AcDbLayerTable>(drawing, m_layerId, drawing.clayer());
    m_linetypeId = RecordIn<AcDbLinetypeTable>(drawing, m_linetypeId, drawing.byLayerLinetype());
    if (SubEntityList* list = subEntities()) list->JoinDatabaseOf(*this);
}

Acad::ErrorStatus AcDbEntity::subErase(bool erasing) {
    if (const SubEntityList* list = subEntities()) {
        for (const AcDbObjectId id : list->m_ids) {
            AcDbObject& sub = *PeekAnyObject(id);
            const HostWriteAccess access(sub);
            sub.erase(erasing);
        }
    }
    return Acad::eOk;
}
