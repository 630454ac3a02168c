// A plan position as an exact, ordered key, so that positions that agree to the coordinate precision are one.
#pragma once

#include <cstdint>

#include "host/geometry/point.h"

namespace TevGis::Geometry {
class CPolygonNode;
}

namespace TevGis {

class CCoordinateKey {
public:
    // At the module's coordinate precision. z does not count, and coordinates beyond 32 bits saturate.
    explicit CCoordinateKey(const AcGePoint3d& point);
    // Of the node's point. Defined with the polygons.
    explicit CCoordinateKey(const Geometry::CPolygonNode& node);
    // `precision` is the number of steps in one drawing unit; without a positive one, whole units are kept.
    CCoordinateKey(const AcGePoint3d& point, double precision);

    bool operator==(const CCoordinateKey&) const = default;

    // -1, 0 or 1. The whole units of x and y decide before their fractions.
    int Compare(const CCoordinateKey& other) const;

    // The rounded position, with z = 0.
    AcGePoint3d GetPoint() const;
    AcGePoint3d GetPoint(double precision) const;

private:
    // Both parts carry the coordinate's sign.
    struct Coordinate {
        int32_t whole = 0;
        int32_t fraction = 0;

        bool operator==(const Coordinate&) const = default;
    };

    static Coordinate Round(double value, double precision);

    Coordinate m_x;
    Coordinate m_y;
};

struct coorLT {
    bool operator()(CCoordinateKey left, CCoordinateKey right) const { return left.Compare(right) < 0; }
};

}  // namespace TevGis
