// Matchers for points, vectors and boxes, which compare with a tolerance and print their coordinates.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "host/geometry/extents.h"

// Where surveyed drawings lie: far enough from the origin for careless arithmetic to lose millimetres.
inline constexpr AcGeVector3d kSurveyOffset{5'000'000.123, 4'500'000.456, 0.0};

inline constexpr double kGeometryTolerance = 1e-7;

inline void PrintTo(const AcGePoint3d& point, std::ostream* out) {
    out->precision(15);
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

inline void PrintTo(const AcGeVector3d& vector, std::ostream* out) {
    PrintTo(AcGePoint3d::kOrigin + vector, out);
}

inline void PrintTo(const AcDbExtents& box, std::ostream* out) {
    *out << testing::PrintToString(box.minPoint()) << " to " << testing::PrintToString(box.maxPoint());
}

MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    return (arg - expected).length() <= kGeometryTolerance;
}

inline auto IsAt(double x, double y, double z = 0.0) {
    return IsNear(AcGePoint3d(x, y, z));
}

inline auto Spans(const AcGePoint3d& minimum, const AcGePoint3d& maximum) {
    return testing::AllOf(testing::Property("minimum", &AcDbExtents::minPoint, IsNear(minimum)),
                          testing::Property("maximum", &AcDbExtents::maxPoint, IsNear(maximum)));
}
