// The members that few data boxes need; private to CDataBox.
#pragma once

#include <optional>

#include "data/values/data_box.h"
#include "host/database/color.h"

namespace TevGis::Data {

struct CDataBox::Extras {
    AcGePoint3d point;
    CStringArray strings;
    AcGePoint3dArray points;
    std::vector<CDataBox> boxes;
    AcCmColor color;
    CString realFormat;  // empty for the data configuration's
    std::optional<wchar_t> decimalSeparator;
};

}  // namespace TevGis::Data
