// Texts with a tag: their definitions in a block, and the attributes that each reference to the block carries.
#pragma once

#include "host/database/entities/text.h"

class TaggedText : public AcDbText {
public:
    const CString& tag() const { return m_tag; }
    Acad::ErrorStatus setTag(std::wstring_view tag) { return Assign(m_tag, tag); }

    bool isInvisible() const { return m_flags & kInvisibleFlag; }
    bool isConstant() const { return m_flags & kConstantFlag; }
    Acad::ErrorStatus setInvisible(bool invisible) { return SetFlag(kInvisibleFlag, invisible); }
    Acad::ErrorStatus setConstant(bool constant) { return SetFlag(kConstantFlag, constant); }

    void dxfInFields(const DxfFields& fields) override;

protected:
    TaggedText() = default;
    TaggedText(const AcGePoint3d& position, std::wstring_view text, std::wstring_view tag, AcDbObjectId styleId)
        : AcDbText(position, text, styleId), m_tag(tag) {}
    TaggedText(const TaggedText&) = default;

    void CopyTaggedTextFrom(const TaggedText& other);
    void WriteTag(DxfOutput& out) const;

private:
    static constexpr int kInvisibleFlag = 1;
    static constexpr int kConstantFlag = 2;

    Acad::ErrorStatus SetFlag(int flag, bool on) { return Assign(m_flags, on ? m_flags | flag : m_flags & ~flag); }

    CString m_tag;
    int m_flags = 0;
};

class AcDbAttributeDefinition : public TaggedText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);

    AcDbAttributeDefinition() = default;
    AcDbAttributeDefinition(const AcGePoint3d& position, std::wstring_view text, std::wstring_view tag,
                            std::wstring_view prompt = {}, AcDbObjectId styleId = {})
        : TaggedText(position, text, tag, styleId), m_prompt(prompt) {}

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    CString m_prompt;
};

class AcDbAttribute : public TaggedText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttribute);

    // Becomes the definition's text and tag, at the place where a reference with that transform shows it.
    Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                            const AcGeMatrix3d& blockTransform);

    void dxfOutFields(DxfOutput& out) const override;
};
