#include "host/database/entities/attribute.h"

#include "host/database/entities/entity_groups.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"

namespace {

constexpr int kDxfTag = 2;
constexpr int kDxfPrompt = 3;
constexpr int kDxfVerticalMode = 74;

}  // namespace

void TaggedText::CopyTaggedTextFrom(const TaggedText& other) {
    CopyTextFrom(other);
    m_tag = other.m_tag;
    m_flags = other.m_flags;
}

void TaggedText::dxfInFields(const DxfFields& fields) {
    ReadText(fields, kDxfVerticalMode);
    m_tag = fields.Text(kDxfTag);
    m_flags = fields.Int(kDxfEntityFlags);
}

void TaggedText::WriteTag(DxfOutput& out) const {
    out.Text(kDxfTag, m_tag);
    out.Int(kDxfEntityFlags, m_flags);
    out.Int(kDxfVerticalMode, verticalMode());
}

ACRX_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, "ATTDEF");

void AcDbAttributeDefinition::dxfInFields(const DxfFields& fields) {
    TaggedText::dxfInFields(fields);
    m_prompt = fields.Text(kDxfPrompt);
}

void AcDbAttributeDefinition::dxfOutFields(DxfOutput& out) const {
    WriteTextWithoutVerticalMode(out);
    out.Subclass("AcDbAttributeDefinition");
    out.Text(kDxfPrompt, m_prompt);
    WriteTag(out);
}

ACRX_DEFINE_MEMBERS(AcDbAttribute, AcDbText, "ATTRIB");

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform) {
    if (!definition) return Acad::eNullObjectPointer;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    CopyTaggedTextFrom(*definition);
    return transformBy(blockTransform);
}

void AcDbAttribute::dxfOutFields(DxfOutput& out) const {
    WriteTextWithoutVerticalMode(out);
    out.Subclass("AcDbAttribute");
    WriteTag(out);
}
