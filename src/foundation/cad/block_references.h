// Works on an open block reference and its attributes.
//
// The status of each attribute's open is stored in the reference's pointer. An empty pointer answers its own status.
#pragma once

#include <string_view>

#include "foundation/cad/entity_ptr.h"
#include "host/geometry/point.h"
#include "host/os/string_array.h"

class AcDbAttribute;
class AcDbBlockReference;

// The last attribute whose tag is exactly this one; the null id when there is none.
AcDbObjectId FindAttributeIdByTag(CEntityPtr<AcDbBlockReference>& reference, AcDbObjectId& id, std::wstring_view tag);

// Answers how many there are.
int GetAttributeTags(CEntityPtr<AcDbBlockReference>& reference, CStringArray& tags);

// These take the first attribute with the tag, whatever its case. Without one they answer "" or eKeyNotFound.
CString GetAttributeText(CEntityPtr<AcDbBlockReference>& reference, std::wstring_view tag);
Acad::ErrorStatus SetBlockAttributeText(CEntityPtr<AcDbBlockReference>& reference, std::wstring_view tag,
                                        const CString& text);
Acad::ErrorStatus OpenAttributeByTag(CEntityPtr<AcDbBlockReference>& reference, std::wstring_view tag,
                                     CEntityPtr<AcDbAttribute>& attributeForWrite);

// Puts copies of the block's entities where the reference shows them; the reference stays. A reference that is scaled
// unevenly answers eCannotScaleNonUniformly.
Acad::ErrorStatus ExplodeBlockReference(CEntityPtr<AcDbBlockReference>& reference, AcDbObjectIdArray& ids);

// Both need the reference open for write, and take its attributes along. The angle is the new rotation. A rotation
// answers the status of the first attribute that did not open, which stays as it was while the others turn.
Acad::ErrorStatus MoveBlockReferenceTo(CEntityPtr<AcDbBlockReference>& reference, const AcGePoint3d& point);
Acad::ErrorStatus RotateBlockReference(CEntityPtr<AcDbBlockReference>& reference, double angle);
