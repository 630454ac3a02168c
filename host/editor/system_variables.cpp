/*
 * Keeps the named settings in one map for the process, except the current layer, which is read
 * from and written to the working database. The typed getters and setters all go through Read and
 * Write, and the result buffer forms convert to and from them. A variable's kind is the variant
 * alternative of its initial value, and Write refuses any other, so the kind never changes.
 */
#include "host/editor/system_variables.h"

#include <map>
#include <optional>
#include <variant>

#include "host/database/database.h"
#include "host/database/symbol_tables.h"

namespace {

using Value = std::variant<CString, int, double, AcGePoint3d>;

constexpr std::wstring_view kCurrentLayer = L"CLAYER";
constexpr std::wstring_view kVersion = L"ACADVER";

// A view from above onto model space, on a screen of a common size.
std::map<std::wstring_view, Value, LessNoCase>& ProcessVariables() {
    // Built at the first call, so static initialisers elsewhere can use it too. The keys are views
    // and must point at text that outlives the map, as literals do. The literal's type fixes the
    // kind: 100.0 makes a real, 0 an integer.
    static std::map<std::wstring_view, Value, LessNoCase> variables = {
        {kVersion, CString(L"24.0")},
        {L"LASTPOINT", AcGePoint3d()},
        {L"VIEWCTR", AcGePoint3d()},
        {L"VIEWSIZE", 100.0},
        {L"SCREENSIZE", AcGePoint3d(1920.0, 1080.0, 0.0)},
        {L"VIEWDIR", AcGePoint3d(0.0, 0.0, 1.0)},
        {L"VIEWTWIST", 0.0},
        {L"VIEWMODE", 0},
        {L"TARGET", AcGePoint3d()},
        {L"LENSLENGTH", 50.0},
        {L"FRONTZ", 0.0},
        {L"BACKZ", 0.0},
        {L"TILEMODE", 1},
        {L"CVPORT", 2},
    };
    return variables;
}

std::optional<Value> Read(std::wstring_view name) {
    // Without a working database the name goes on to the map, which does not hold it, and so
    // counts as unknown.
    if (EqualNoCase(name, kCurrentLayer) && acdbCurDwg()) return SymbolNameOf(acdbCurDwg()->clayer());
    const auto variable = ProcessVariables().find(name);
    if (variable == ProcessVariables().end()) return {};
    return variable->second;
}

// The kind must match exactly, with no widening: "TILEMODE" read as a double is RTERROR. The
// result is untouched on failure.
template <class Kind>
int ReadAs(std::wstring_view name, Kind& result) {
    const std::optional<Value> value = Read(name);
    if (!value || !std::holds_alternative<Kind>(*value)) return RTERROR;
    result = std::get<Kind>(*value);
    return RTNORM;
}

// Reading the old value first proves that the variable exists and gives its kind. The later steps
// rely on this: the layer branch needs a working database, and the lookup in the map must succeed.
int Write(std::wstring_view name, const Value& value) {
    const std::optional<Value> old = Read(name);
    if (!old || old->index() != value.index() || EqualNoCase(name, kVersion)) return RTERROR;
    if (EqualNoCase(name, kCurrentLayer)) {
        const AcDbObjectId layer = acdbCurDwg()->symbolId<AcDbLayerTable>(std::get<CString>(value));
        return acdbCurDwg()->setClayer(layer) == Acad::eOk ? RTNORM : RTERROR;
    }
    ProcessVariables().find(name)->second = value;
    return RTNORM;
}

struct ToResbuf {
    resbuf operator()(const CString& text) const { return {nullptr, RTSTR, {.rstring = acutNewString(text)}}; }
    // The buffer's integer has 16 bits, so only values from -32768 to 32767 arrive unchanged.
    resbuf operator()(int number) const { return {nullptr, RTSHORT, {.rint = static_cast<int16_t>(number)}}; }
    resbuf operator()(double number) const { return {nullptr, RTREAL, {.rreal = number}}; }
    resbuf operator()(const AcGePoint3d& point) const {
        return {nullptr, RT3DPOINT, {.rpoint = {point.x, point.y, point.z}}};
    }
};

}  // namespace

// Replaces the whole buffer, its link included, so the result must not be an item in the middle of
// a chain.
int acedGetVar(std::wstring_view name, resbuf* result) {
    const std::optional<Value> value = Read(name);
    if (!value || !result) return RTERROR;
    *result = std::visit(ToResbuf(), *value);
    return RTNORM;
}

int acedSetVar(std::wstring_view name, const resbuf* value) {
    // The buffer's kind only chooses the overload; Write then compares it with the variable's
    // kind. A null buffer ends in the default case.
    switch (value ? KindOfGroup(value->restype) : GroupKind::None) {
    case GroupKind::Text: return acedSetVar(name, TextOf(*value));
    // The 16-bit value promotes to int, which makes the int overload win over the double one.
    case GroupKind::Int16: return acedSetVar(name, value->resval.rint);
    case GroupKind::Real: return acedSetVar(name, value->resval.rreal);
    case GroupKind::Point: return acedSetVar(name, PointOf(*value));
    default: return RTERROR;
    }
}

int acedGetVar(std::wstring_view name, CString& value) {
    return ReadAs(name, value);
}

int acedGetVar(std::wstring_view name, int& value) {
    return ReadAs(name, value);
}

int acedGetVar(std::wstring_view name, double& value) {
    return ReadAs(name, value);
}

int acedGetVar(std::wstring_view name, AcGePoint3d& value) {
    return ReadAs(name, value);
}

int acedSetVar(std::wstring_view name, std::wstring_view value) {
    return Write(name, CString(value));
}

int acedSetVar(std::wstring_view name, int value) {
    return Write(name, value);
}

int acedSetVar(std::wstring_view name, double value) {
    return Write(name, value);
}

int acedSetVar(std::wstring_view name, const AcGePoint3d& value) {
    return Write(name, value);
}
