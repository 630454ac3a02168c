// A block, shown at a place in the drawing with attributes of its own.
#pragma once

#include "host/database/entities/attribute.h"
#include "host/database/sub_entity_list.h"
#include "host/geometry/matrix.h"

// The setters leave the attributes where they are; transformBy takes them along.
class AcDbBlockReference : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockReference);

    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockId) : m_blockId(blockId), m_position(position) {}

    AcDbObjectId blockTableRecord() const { return m_blockId; }
    AcGePoint3d position() const { return m_position; }
    double rotation() const { return m_rotation; }
    AcGeVector3d normal() const { return m_normal; }
    AcGeScale3d scaleFactors() const { return m_scale; }
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId blockId) { return Assign(m_blockId, blockId); }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position) { return Assign(m_position, position); }
    Acad::ErrorStatus setRotation(double angle) { return Assign(m_rotation, angle); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);  // none of them 0

    // From the block's coordinates to those of the reference's owner.
    AcGeMatrix3d blockTransform() const;

    // The attribute stays open for write when the reference is in a database.
    Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute) { return m_attributes.Append(*this, attribute); }
    // The caller deletes it.
    AcDbObjectIterator* attributeIterator() const { return m_attributes.NewIterator(); }
    Acad::ErrorStatus openAttribute(AcDbAttribute*& attribute, AcDbObjectId id, AcDb::OpenMode mode,
                                    bool openErased = false) const {
        return acdbOpenObject(attribute, id, mode, openErased);
    }

    // Around what the reference shows, after the transformation; around its position when it shows nothing.
    Acad::ErrorStatus geomExtentsBestFit(AcDbExtents& extents, const AcGeMatrix3d& transform = {}) const;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override { return geomExtentsBestFit(extents); }

    // The block's entities where the reference shows them. Under uneven scale factors circles and arcs become
    // ellipses, and polylines with arcs fall into their segments.
    Acad::ErrorStatus explode(AcDbEntityArray& parts) const override;

    SubEntityList* subEntities() override { return &m_attributes; }
    void visitReferences(const IdVisitor& visit) override;
    bool hasDxfForm() const override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    AcDbObjectId m_blockId;
    AcGePoint3d m_position;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeScale3d m_scale;
    double m_rotation = 0.0;
    SubEntityList m_attributes;
};
