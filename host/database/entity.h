// The base of the objects that are drawn: their layer, colour and line, and the geometry that each class answers.
#pragma once

#include "host/database/color.h"
#include "host/database/object.h"
#include "host/geometry/point.h"

class AcDbEntity;
class AcDbExtents;
class AcGeMatrix3d;
class SubEntityList;

namespace AcDb {

enum Intersect { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };
enum Visibility : uint8_t { kVisible = 0, kInvisible = 1 };

}  // namespace AcDb

// New entities that the receiver owns.
using AcDbEntityArray = AcArray<AcDbEntity*>;

// The host highlights only whole entities, so the null path is the only one.
struct AcDbFullSubentPath {};
inline constexpr AcDbFullSubentPath kNullSubent;

// An entity that joins a database without a layer or linetype gets the current layer and "ByLayer". Until it joins
// one, names are looked up in the working database.
class AcDbEntity : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity);

    CString layer() const;
    AcDbObjectId layerId() const { return m_layerId; }
    Acad::ErrorStatus setLayer(std::wstring_view name, bool doSubents = true, bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId id, bool doSubents = true, bool allowHiddenLayer = false);

    AcCmColor color() const { return m_color; }
    int colorIndex() const { return m_color.colorIndex(); }
    Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    Acad::ErrorStatus setColorIndex(int index, bool doSubents = true);

    CString linetype() const;
    AcDbObjectId linetypeId() const { return m_linetypeId; }
    Acad::ErrorStatus setLinetype(std::wstring_view name, bool doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId id, bool doSubents = true);

    double linetypeScale() const { return m_linetypeScale; }
    Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, bool doSubents = true);

    AcDb::Visibility visibility() const { return m_visibility; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);

    // Takes all of the above from another entity.
    Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, bool doSubents = true);

    // A state of the screen, not of the drawing: a reader may change it.
    Acad::ErrorStatus highlight(const AcDbFullSubentPath& path = kNullSubent, bool highlightAll = false) const;
    Acad::ErrorStatus unhighlight(const AcDbFullSubentPath& path = kNullSubent, bool highlightAll = false) const;
    bool isHighlighted() const { return m_highlighted; }

    // Refuses an entity that is not open for write, then calls subTransformBy on it and on its sub-entities.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform);

    // The base answers eInvalidExtents, eCannotExplodeEntity and eNotImplementedYet. Results are appended.
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    virtual Acad::ErrorStatus explode(AcDbEntityArray& parts) const;
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                            AcGePoint3dArray& points) const;

    // ---- For the host itself.

    // Overridden by the classes that own attributes or vertices. These join the database, are erased, transformed and
    // copied with their owner, and follow it in a DXF file up to a SEQEND.
    virtual SubEntityList* subEntities() { return nullptr; }
    const SubEntityList* subEntities() const { return const_cast<AcDbEntity*>(this)->subEntities(); }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;
    void visitReferences(const IdVisitor& visit) override;

protected:
    AcDbEntity() = default;
    AcDbEntity(const AcDbEntity&) = default;

    // The base answers eNotImplementedYet.
    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform);

    void onAddedToDatabase() override;
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    template <class Value>
    Acad::ErrorStatus SetProperty(Value AcDbEntity::*property, const Value& value, bool doSubents);

    AcDbObjectId m_layerId;
    AcDbObjectId m_linetypeId;
    double m_linetypeScale = 1.0;
    AcCmColor m_color;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLayer;
    AcDb::Visibility m_visibility = AcDb::kVisible;
    mutable bool m_highlighted = false;
};

// The status of the open first: an object that is open elsewhere answers that, and eNotThatKindOfClass comes only
// from an object that opened and is not an entity, which is closed again.
inline Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                            bool openErased = false) {
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus status = acdbOpenObject(object, id, mode, openErased);
    entity = AcDbEntity::cast(object);
    if (entity || !object) return status;
    object->close();
    return Acad::eNotThatKindOfClass;
}
