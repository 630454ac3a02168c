// The test of an entity against the filter list of a selection.
#pragma once

#include <optional>
#include <string_view>

class AcDbEntity;
struct resbuf;

inline constexpr std::wstring_view kFilterBeginOr = L"<OR";
inline constexpr std::wstring_view kFilterEndOr = L"OR>";

// An entity passes when it meets every item of the list: its type (group 0), block name (2) or layer (8) is the item's
// text, whatever the case, or it has extended data of the application that a 1001 item names (a -3 item may precede
// that). Of the items between the operators (-4) "<OR" and "OR>" it needs to meet only one.
//
// Nothing for a list that holds anything else or whose operators do not pair up.
std::optional<bool> PassesFilter(const AcDbEntity& entity, const resbuf* filter);
