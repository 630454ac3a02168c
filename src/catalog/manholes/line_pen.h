// The look of the lines in a manhole's drawings.
#pragma once

#include <optional>

#include "host/database/object_id.h"
#include "host/geometry/point.h"
#include "host/os/cstring.h"

namespace TevGis::Data {

// A line keeps the drawing's default where the pen says nothing, or names a linetype that the drawing lacks.
struct LinePen {
    int color = 0;
    CString linetype = {};
    std::optional<double> linetypeScale = {};

    // Into the current space. A line that cannot be made appends no id.
    void Draw(const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectIdArray& ids) const;
};

}  // namespace TevGis::Data
