// A topology entity's attribute as a number or a text, unscaled.
#pragma once

#include <optional>

#include "data/definitions/data_api.h"
#include "data/values/data_box.h"

namespace TevGis::Data {

// Nothing when the value cannot be read. One that cannot be converted throws a DataException*.
template <class Value>
std::optional<Value> ReadEntityValue(CDataDefinition* definition, const Topology::CEntity* entity,
                                     Value (CDataBox::*convert)() const) {
    CDataBox value;
    if (!GetEntityData(definition, entity, value) || value.IsNull()) return std::nullopt;
    return (value.*convert)();
}

inline std::optional<double> ReadEntityReal(CDataDefinition* definition, const Topology::CEntity* entity) {
    return ReadEntityValue(definition, entity, &CDataBox::GetDouble);
}

inline std::optional<int> ReadEntityInt(CDataDefinition* definition, const Topology::CEntity* entity) {
    return ReadEntityValue(definition, entity, &CDataBox::GetShort);
}

inline std::optional<CString> ReadEntityText(CDataDefinition* definition, const Topology::CEntity* entity) {
    return ReadEntityValue(definition, entity, &CDataBox::GetString);
}

}  // namespace TevGis::Data
