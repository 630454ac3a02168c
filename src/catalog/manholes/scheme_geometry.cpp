#include "catalog/manholes/scheme_geometry.h"

#include "host/geometry/angle.h"

namespace TevGis::Data {
namespace {

constexpr AcGeVector3d kRightward = AcGeVector3d::kXAxis;
constexpr AcGeVector3d kUpward = AcGeVector3d::kYAxis;

AcGePoint3dArray Parallelogram(const AcGePoint3d& corner, const AcGeVector3d& firstSide,
                               const AcGeVector3d& secondSide) {
    return {corner, corner + firstSide, corner + firstSide + secondSide, corner + secondSide, corner};
}

double DirectionOfWall(int wall) {
    switch (wall) {
    case SchemeWall::kUpper: return kQuarterTurn;
    case SchemeWall::kLeft: return kHalfTurn;
    case SchemeWall::kLower: return 3.0 * kQuarterTurn;
    default: return 0.0;
    }
}

LevelAxis UprightAxis(const AcGePoint3d& foot, const AcGeVector3d& up, const AcGePoint3d& dimensionsBeside,
                      double distance) {
    return {.foot = foot,
            .up = up,
            .dimensionLinePoint = dimensionsBeside - kRightward * distance,
            .dimensionRotation = kQuarterTurn,
            .markOffset = kRightward * distance};
}

// The mark lies beyond the dimension lines here, since both are on the same side.
LevelAxis LyingAxis(const AcGePoint3d& foot, const AcGeVector3d& up, double distance) {
    constexpr double kMarkDistances = 1.5;
    return {.foot = foot,
            .up = up,
            .dimensionLinePoint = foot + kUpward * distance,
            .markOffset = kUpward * (kMarkDistances * distance),
            .markRotation = kQuarterTurn,
            .measuresDownToFloor = up.x < 0.0};
}

}  // namespace

std::array<AcGePoint3dArray, 5> RectScheme::Outlines() const {
    const AcGeVector3d alongA = kRightward * sideA;
    const AcGeVector3d alongB = kUpward * sideB;
    const AcGePoint3d lowerLeft = centre - (alongA + alongB) / 2.0;
    const AcGePoint3d lowerRight = centre + (alongA - alongB) / 2.0;
    const AcGePoint3d upperRight = centre + (alongA + alongB) / 2.0;
    return {Parallelogram(lowerLeft, alongA, alongB), Parallelogram(lowerLeft, alongB, -kRightward * wallHeight),
            Parallelogram(lowerRight, kRightward * wallHeight, alongB),
            Parallelogram(upperRight, kUpward * wallHeight, -alongA),
            Parallelogram(lowerRight, -kUpward * wallHeight, -alongA)};
}

std::array<SchemeLine, 4> RectScheme::TerrainLines(double terrainHeight) const {
    const auto beyond = [&](const AcGeVector3d& outward) {
        const AcGePoint3d middle = centre + outward * (sideA / 2.0 + terrainHeight);
        const AcGeVector3d half = outward.crossProduct(AcGeVector3d::kZAxis) * sideA;
        return SchemeLine{middle + half, middle - half};
    };
    return {beyond(kUpward), beyond(kRightward), beyond(-kRightward), beyond(-kUpward)};
}

AcGePoint3dArray RoundScheme::Band() const {
    const AcGeVector3d girth = kRightward * (kHalfTurn * diameter);
    return Parallelogram(BandFoot() - girth / 2.0 + kUpward * wallHeight, girth, -kUpward * wallHeight);
}

SchemeLine RoundScheme::TerrainLine(double terrainHeight) const {
    const double overhang = diameter / 4.0;
    const AcGeVector3d half = kRightward * (kHalfTurn * diameter / 2.0 + overhang);
    const AcGePoint3d middle = BandFoot() + kUpward * terrainHeight;
    return {middle - half, middle + half};
}

double TurnFromOutflow(const AcGeVector3d& outflow, const AcGeVector3d& direction) {
    const double angle = outflow.angleTo(direction);
    return outflow.crossProduct(direction).z < 0.0 ? -angle : angle;
}

int WallAtTurn(double turn, int outflowWall) {
    constexpr double kEighthTurn = kQuarterTurn / 2.0;
    const double direction = WithinOneTurn(WithinOneTurn(turn) + DirectionOfWall(outflowWall));
    if (direction <= kEighthTurn) return SchemeWall::kRight;
    if (direction <= 3.0 * kEighthTurn) return SchemeWall::kUpper;
    if (direction <= 5.0 * kEighthTurn) return SchemeWall::kLeft;
    if (direction <= 7.0 * kEighthTurn) return SchemeWall::kLower;
    return SchemeWall::kRight;
}

std::optional<LevelAxis> AxisOnRectWall(const AcGePoint3d& centre, double sideA, double sideB, int wall,
                                        double distance) {
    const AcGeVector3d halfA = kRightward * (sideA / 2.0);
    const AcGeVector3d halfB = kUpward * (sideB / 2.0);
    switch (wall) {
    case SchemeWall::kUpper: return UprightAxis(centre + halfB, kUpward, centre + halfB, distance);
    case SchemeWall::kLower: return UprightAxis(centre - halfB, -kUpward, centre + halfB, distance);
    case SchemeWall::kLeft: return LyingAxis(centre - halfA, -kRightward, distance);
    case SchemeWall::kRight: return LyingAxis(centre + halfA, kRightward, distance);
    default: return std::nullopt;
    }
}

LevelAxis AxisOnBand(const AcGePoint3d& bandFoot, double offset, double distance) {
    const AcGePoint3d foot = bandFoot + kRightward * offset;
    return UprightAxis(foot, kUpward, foot, distance);
}

}  // namespace TevGis::Data
