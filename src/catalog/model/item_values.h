// Reads a number of a catalog item, which may have no property set.
#pragma once

#include <string_view>

#include "data/properties/properties_ex.h"

namespace TevGis::Data {

// 0 when the set or the value is missing.
inline double ItemValue(const CPropertiesEx* properties, std::wstring_view key, int useHidden) {
    return properties ? properties->GetDouble(key, 0.0, useHidden) : 0.0;
}

}  // namespace TevGis::Data
