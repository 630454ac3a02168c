#include "foundation/cad/coordinate_key.h"

#include <cmath>
#include <tuple>

#include "host/os/numbers.h"

namespace TevGis {

CCoordinateKey::CCoordinateKey(const AcGePoint3d& point, double precision)
    : m_x(Round(point.x, precision)), m_y(Round(point.y, precision)) {}

// Halves go away from zero. At an exact half the order of the operations decides, so it must not change.
CCoordinateKey::Coordinate CCoordinateKey::Round(double value, double precision) {
    const double sign = value < 0.0 ? -1.0 : 1.0;
    if (precision <= 0.0) return {SaturatingCast<int32_t>((std::abs(value) + 0.5) * sign), 0};

    const double halfStep = 5.0 / (precision * 10.0);
    double whole = 0.0;
    const double fraction = std::modf((std::abs(value) + halfStep) * sign, &whole);
    return {SaturatingCast<int32_t>(whole), SaturatingCast<int32_t>(fraction * precision)};
}

int CCoordinateKey::Compare(const CCoordinateKey& other) const {
    const auto order = std::tie(m_x.whole, m_y.whole, m_x.fraction, m_y.fraction) <=>
                       std::tie(other.m_x.whole, other.m_y.whole, other.m_x.fraction, other.m_y.fraction);
    return (order > 0) - (order < 0);
}

AcGePoint3d CCoordinateKey::GetPoint(double precision) const {
    const auto value = [precision](Coordinate coordinate) {
        return (precision > 0.0 ? coordinate.fraction / precision : 0.0) + coordinate.whole;
    };
    return {value(m_x), value(m_y), 0.0};
}

}  // namespace TevGis
