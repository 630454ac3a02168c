// The widths of single-line texts and the boxes around them.
#pragma once

#include <string_view>

#include "foundation/cad/entity_ptr.h"
#include "host/geometry/point.h"
#include "host/os/types.h"

class AcDbAttribute;
class AcDbText;

// The width of a text that cannot be measured.
inline constexpr double kNoTextWidth = -1.0;

double GetTextExtentsByStyleName(const wchar_t* text, double height, double rotation, const wchar_t* styleName);
double GetTextExtents(const CString& text, double height, double rotation, AcDbObjectId styleId);
double GetTextEntityExtents(const CEntityPtr<AcDbText>& text);
double GetAttributeExtents(const CEntityPtr<AcDbAttribute>& attribute);

// Each appends the corners of the box around the text, anticlockwise from its lower left one, and then that one again.
// They answer 1, or 0 for an empty pointer.
int GetTextBoxOutline(const CEntityPtr<AcDbText>& text, AcGePoint3dArray& points);
int GetAttributeBoxOutline(const CEntityPtr<AcDbAttribute>& attribute, AcGePoint3dArray& points);
BOOL GetTextFrame(const CEntityPtr<AcDbText>& text, AcGePoint3dArray& points);
