// The points that two curves have in common.
#pragma once

#include <optional>
#include <vector>

#include "host/geometry/curve.h"

// None for curves that run together. The points on a straight curve come in its direction; of two circles, the point
// to the left of the way from the first centre to the second comes first. No answer for two round curves unless both
// are circular and lie in parallel planes.
std::optional<std::vector<AcGePoint3d>> Intersections(const AcGeCurve3d& first, const AcGeCurve3d& second,
                                                      const AcGeTol& tolerance = AcGeContext::gTol);
