// The lines of data that the settings of a manhole's scheme ask for at each pipe.
#pragma once

#include <map>

#include "host/os/cstring.h"

namespace TevGis::Data {

class CDataDefinition;

// The numbered fields are named for their position in the stored item, and mean nothing here.
struct CSchemePipeDataItem {
    double value = 0.0;
    CDataDefinition* definition = nullptr;
    int field2 = 0;
    double field3 = 0.0;
    CString label;
    CString field6;
    CString field7;
    CString extraText;
    int field4 = 0;
    int field8 = 0;
    int field5 = 0;
};

// By the item's position in the stored text.
using SchemePipeData = std::map<int, CSchemePipeDataItem>;

// The text is JSON with U+00A4 for each double quote. One that does not parse has no items; a value of the wrong type
// throws a DataException*.
SchemePipeData ParseSchemePipeData(CString text);

}  // namespace TevGis::Data
