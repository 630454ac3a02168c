// The host's named settings. Names ignore case; every call answers RTNORM or RTERROR.
//
// CLAYER is the working database's current layer. The others belong to the process: ACADVER (read only), LASTPOINT,
// VIEWCTR, VIEWSIZE, SCREENSIZE, VIEWDIR, VIEWTWIST, VIEWMODE, TARGET, LENSLENGTH, FRONTZ, BACKZ, TILEMODE, CVPORT.
#pragma once

#include <string_view>

#include "host/database/resbuf.h"

// The caller frees a text with acutDelString.
int acedGetVar(std::wstring_view name, resbuf* value);

// The value must be of the variable's kind.
int acedSetVar(std::wstring_view name, const resbuf* value);

// The same without result buffers.
int acedGetVar(std::wstring_view name, CString& value);
int acedGetVar(std::wstring_view name, int& value);
int acedGetVar(std::wstring_view name, double& value);
int acedGetVar(std::wstring_view name, AcGePoint3d& value);
int acedSetVar(std::wstring_view name, std::wstring_view value);
int acedSetVar(std::wstring_view name, int value);
int acedSetVar(std::wstring_view name, double value);
int acedSetVar(std::wstring_view name, const AcGePoint3d& value);

// The value alone, for a caller that knows the variable; the type's default when it is missing or of another kind.
template <class Value>
Value SystemVariable(std::wstring_view name) {
    Value value{};
    acedGetVar(name, value);
    return value;
}
