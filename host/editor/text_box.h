// The room that a text would take.
#pragma once

#include "host/database/resbuf.h"
#include "host/geometry/point.h"

// The box of the text as if it stood level at the origin. The list gives the text (group 1), the height (40) and the
// style (7; without a name, the current one); other groups are ignored. RTERROR without a text or a height, or for an
// unknown style.
int acedTextBox(const resbuf* description, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
