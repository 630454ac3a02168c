// The base of dimensions and tables, whose picture is composed of simpler entities.
#pragma once

#include "host/database/entities/entity_copies.h"

// In a database the picture is kept in an anonymous block, which is what other programs display. The block is made
// when the entity joins the database, drawn anew when the entity changes, and erased with it.
class ComposedEntity : public AcDbEntity {
public:
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus explode(AcDbEntityArray& parts) const override;

protected:
    // The block's name is the prefix and a number.
    explicit ComposedEntity(std::wstring_view blockPrefix) : m_blockPrefix(blockPrefix) {}
    // The copy gets a block of its own.
    ComposedEntity(const ComposedEntity& other) : AcDbEntity(other), m_blockPrefix(other.m_blockPrefix) {}

    // In the block's coordinates, which the placement takes to the world.
    virtual OwnedEntities Compose() const = 0;
    virtual AcGeMatrix3d Placement() const;

    // A text whose middle lies at the point.
    static std::unique_ptr<AcDbEntity> CentredText(const AcGePoint3d& middle, std::wstring_view text,
                                                   AcDbObjectId styleId, double height, double rotation);

    AcDbObjectId PictureBlock() const { return m_blockId; }
    void Redraw();
    void ReadBlockName(const DxfFields& fields);

    void onAddedToDatabase() override;
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    OwnedEntities PlacedPicture() const;
    void AddBlock();

    std::wstring_view m_blockPrefix;
    AcDbObjectId m_blockId;
};
