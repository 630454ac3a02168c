// A solid body, kept as the steps that made it: profiles swept along paths, united, subtracted and transformed.
#pragma once

#include <memory>

#include "host/geometry/profile.h"

class Body {
public:
    using Pointer = std::shared_ptr<const Body>;

    // The profile, carried along a path of lines and circular arcs; two lines meet in a mitre. A path with neither
    // end in the profile's plane is first moved to the middle of the profile. Null for a path that has no length, holds
    // other curves or sets out along that plane.
    static Pointer Swept(const Profile& profile, CurveChain path);
    static Pointer United(Pointer first, Pointer second);
    static Pointer Subtracted(Pointer whole, Pointer cut);
    static Pointer Transformed(Pointer body, const AcGeMatrix3d& matrix);

    virtual ~Body() = default;

    virtual bool Contains(const AcGePoint3d& point) const = 0;
    // The box around the body as it would be after the transformation. Subtracting does not shrink it.
    virtual AcDbExtents Extents(const AcGeMatrix3d& matrix) const = 0;
};
