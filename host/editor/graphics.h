// Temporary vectors: lines on the screen that are no part of the drawing.
#pragma once

#include <vector>

#include "host/database/object_id.h"
#include "host/geometry/point.h"

// Drawing a vector in this colour a second time takes it off the screen.
inline constexpr int kXorColor = -1;

inline constexpr int kRedrawUnhighlight = 4;

// RTNORM, or RTERROR when no drawing is open.
int acedGrDraw(const AcGePoint3d& from, const AcGePoint3d& to, int color, int highlight);

// Repaints the view, which wipes the temporary vectors. The host cannot repaint a single entity, so the name must be
// null, and the mode is then moot.
int acedRedraw(const ads_name entity, int mode);

struct TemporaryVector {
    AcGePoint3d from;
    AcGePoint3d to;
    int color = 0;
    int highlight = 0;

    bool operator==(const TemporaryVector&) const = default;
};

// What is on the screen, oldest first.
const std::vector<TemporaryVector>& TemporaryVectors();
