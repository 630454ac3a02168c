#include "foundation/cad/block_references.h"

#include "foundation/cad/sub_entities.h"
#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/database/entities/attribute.h"
#include "host/database/entities/block_reference.h"
#include "host/database/id_mapping.h"
#include "host/database/object_pointer.h"
#include "host/geometry/matrix.h"

namespace {

using ReferencePtr = CEntityPtr<AcDbBlockReference>;
using AttributePtr = CEntityPtr<AcDbAttribute>;

AcDbObjectIdArray AttributeIdsOf(const ReferencePtr& reference) {
    return reference ? AttributeIdsOf(*reference) : AcDbObjectIdArray();
}

AttributePtr OpenAttribute(ReferencePtr& reference, AcDbObjectId id, AcDb::OpenMode mode) {
    AttributePtr attribute(id, mode);
    reference.SetStatus(attribute.GetStatus());
    return attribute;
}

void TurnAttribute(AcDbAttribute& attribute, double newRotation, const AcGeMatrix3d& turn) {
    attribute.setRotation(newRotation);
    attribute.setAlignmentPoint(turn * attribute.alignmentPoint());
    attribute.setPosition(turn * attribute.position());
}

Acad::ErrorStatus CloneBlockContents(const AcDbBlockReference& reference, AcDbIdMapping& mapping) {
    AcDbObjectIdArray contents;
    if (const AcDbObjectPointer<AcDbBlockTableRecord> block{reference.blockTableRecord()}) {
        for (const AcDbObjectId id : block->entityIds()) contents.append(id);
    } else {
        return block.openStatus();
    }
    return reference.database()->deepCloneObjects(contents, reference.ownerId(), mapping);
}

}  // namespace

AcDbObjectId FindAttributeIdByTag(ReferencePtr& reference, AcDbObjectId& id, std::wstring_view tag) {
    id.setNull();
    for (const AcDbObjectId attributeId : AttributeIdsOf(reference)) {
        const AttributePtr attribute = OpenAttribute(reference, attributeId, AcDb::kForRead);
        if (attribute && attribute->tag() == tag) id = attributeId;
    }
    return id;
}

int GetAttributeTags(ReferencePtr& reference, CStringArray& tags) {
    if (!reference) return 0;
    tags.RemoveAll();
    for (const AcDbObjectId id : AttributeIdsOf(reference)) {
        if (const AttributePtr attribute = OpenAttribute(reference, id, AcDb::kForWrite)) tags.Add(attribute->tag());
    }
    return tags.GetSize();
}

CString GetAttributeText(ReferencePtr& reference, std::wstring_view tag) {
    for (const AcDbObjectId id : AttributeIdsOf(reference)) {
        const AttributePtr attribute = OpenAttribute(reference, id, AcDb::kForRead);
        if (!attribute) break;
        if (EqualNoCase(attribute->tag(), tag)) return attribute->textString();
    }
    return {};
}

Acad::ErrorStatus OpenAttributeByTag(ReferencePtr& reference, std::wstring_view tag, AttributePtr& attributeForWrite) {
    for (const AcDbObjectId id : AttributeIdsOf(reference)) {
        AttributePtr attribute = OpenAttribute(reference, id, AcDb::kForWrite);
        if (!attribute || !EqualNoCase(attribute->tag(), tag)) continue;
        attributeForWrite = std::move(attribute);
        return Acad::eOk;
    }
    return reference.GetStatus() != Acad::eOk ? reference.GetStatus() : Acad::eKeyNotFound;
}

Acad::ErrorStatus SetBlockAttributeText(ReferencePtr& reference, std::wstring_view tag, const CString& text) {
    AttributePtr attribute;
    const Acad::ErrorStatus status = OpenAttributeByTag(reference, tag, attribute);
    return attribute ? attribute->setTextString(text) : status;
}

Acad::ErrorStatus ExplodeBlockReference(ReferencePtr& reference, AcDbObjectIdArray& ids) {
    if (!reference) return reference.GetStatus();
    const AcGeMatrix3d transform = reference->blockTransform();
    if (!transform.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;

    AcDbIdMapping mapping;
    if (reference.SetStatus(CloneBlockContents(*reference, mapping)) != Acad::eOk) return reference.GetStatus();
    ids.removeAll();
    for (const AcDbIdPair& pair : mapping) {
        if (!pair.isCloned()) continue;
        ids.append(pair.value());
        const CEntityPtr<AcDbEntity> copy(pair.value(), AcDb::kForWrite);
        reference.SetStatus(copy ? copy->transformBy(transform) : copy.GetStatus());
    }
    return reference.GetStatus();
}

Acad::ErrorStatus MoveBlockReferenceTo(ReferencePtr& reference, const AcGePoint3d& point) {
    if (!reference) return reference.GetStatus();
    return reference.SetStatus(reference->transformBy(AcGeMatrix3d::translation(point - reference->position())));
}

Acad::ErrorStatus RotateBlockReference(ReferencePtr& reference, double angle) {
    if (!reference.IsOpenForWrite()) return reference.SetStatus(Acad::eNotOpenForWrite);
    const auto turn =
        AcGeMatrix3d::rotation(angle - reference->rotation(), AcGeVector3d::kZAxis, reference->position());
    if (reference.SetStatus(reference->setRotation(angle)) != Acad::eOk) return reference.GetStatus();
    // An attribute that does not open must not be hidden by those that open behind it.
    Acad::ErrorStatus firstFailure = Acad::eOk;
    for (const AcDbObjectId id : AttributeIdsOf(reference)) {
        if (const AttributePtr attribute = OpenAttribute(reference, id, AcDb::kForWrite)) {
            TurnAttribute(*attribute, angle, turn);
        } else if (firstFailure == Acad::eOk) {
            firstFailure = attribute.GetStatus();
        }
    }
    return reference.SetStatus(firstFailure);
}
