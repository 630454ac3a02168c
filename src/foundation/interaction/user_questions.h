// Asks the user for a value in the drawing, a decision or a chain of points.
#pragma once

#include "host/geometry/point.h"
#include "host/os/cstring.h"
#include "host/os/types.h"

class CWnd;

// The user picks a text, an attribute or a multi-line text, which may lie inside a block. Anything else, a cancel, or
// another operation that is running gives the default, or FALSE with the text untouched.
double GetNumberFromDrawing(double defaultValue);
BOOL GetStringFromDrawing(CString& text);

// TRUE for Yes. Null stands for the usual question, the product's name and the host's main window.
BOOL AskYesNo(const wchar_t* text = nullptr, const wchar_t* caption = nullptr, CWnd* parent = nullptr);

// Appends points until the user answers anything else. Answers 0, or 3 and a message with fewer than two points.
int PickPolyline(AcGePoint3dArray& points);
