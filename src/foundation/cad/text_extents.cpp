#include "foundation/cad/text_extents.h"

#include "foundation/cad/symbol_table_ptr.h"
#include "host/database/entities/attribute.h"
#include "host/database/group_codes.h"
#include "host/editor/text_box.h"
#include "host/geometry/extents.h"

namespace {

double WidthOf(const AcDbText* text, double rotation) {
    return text ? GetTextExtents(text->textString(), text->height(), rotation, text->textStyle()) : kNoTextWidth;
}

double WidthOf(const AcDbText* text) {
    return text ? WidthOf(text, text->rotation()) : kNoTextWidth;
}

// A text is measured as if it stood level, an attribute at its own rotation.
bool AppendOutline(const AcDbText* text, double measuringRotation, AcGePoint3dArray& points) {
    if (!text) return false;
    AcDbExtents extents;
    text->getGeomExtents(extents);
    const AcGePoint3d centre = extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2.0;

    const AcGeVector3d right = AcGeVector3d::kXAxis * WidthOf(text, measuringRotation) / 2.0;
    const AcGeVector3d up = AcGeVector3d::kYAxis * text->height() / 2.0;
    for (AcGeVector3d toCorner : {-right - up, right - up, right + up, -right + up, -right - up}) {
        points.append(centre + toCorner.rotateBy(text->rotation(), AcGeVector3d::kZAxis));
    }
    return true;
}

}  // namespace

double GetTextExtentsByStyleName(const wchar_t* text, double height, double rotation, const wchar_t* styleName) {
    if (!text || !(height > 0.0) || !styleName) return kNoTextWidth;
    const ResbufChain description(acutBuildList(AcDb::kDxfReal, height, AcDb::kDxfText, text, AcDb::kDxfAngle, rotation,
                                                AcDb::kDxfTextStyleName, styleName));
    AcGePoint3d lowerLeft;
    AcGePoint3d upperRight;
    return acedTextBox(description.get(), lowerLeft, upperRight) == RTNORM ? upperRight.x - lowerLeft.x : kNoTextWidth;
}

double GetTextExtents(const CString& text, double height, double rotation, AcDbObjectId styleId) {
    CString styleName;
    ReadSymbolName(styleId, styleName);
    return GetTextExtentsByStyleName(text.GetString(), height, rotation, styleName.GetString());
}

double GetTextEntityExtents(const CEntityPtr<AcDbText>& text) {
    return WidthOf(text.Get());
}

double GetAttributeExtents(const CEntityPtr<AcDbAttribute>& attribute) {
    return WidthOf(attribute.Get());
}

int GetTextBoxOutline(const CEntityPtr<AcDbText>& text, AcGePoint3dArray& points) {
    return AppendOutline(text.Get(), 0.0, points);
}

int GetAttributeBoxOutline(const CEntityPtr<AcDbAttribute>& attribute, AcGePoint3dArray& points) {
    return AppendOutline(attribute.Get(), attribute ? attribute->rotation() : 0.0, points);
}

BOOL GetTextFrame(const CEntityPtr<AcDbText>& text, AcGePoint3dArray& points) {
    return AppendOutline(text.Get(), 0.0, points);
}
