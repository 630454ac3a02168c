// The arithmetic of a manhole's scheme: its outlines, where a pipe meets the wall, and where its levels go.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "host/geometry/point.h"

namespace TevGis::Data {

// The walls of a rectangular manhole, as they lie around its floor.
namespace SchemeWall {
inline constexpr int kUpper = 0;
inline constexpr int kLower = 1;
inline constexpr int kLeft = 2;
inline constexpr int kRight = 3;
}  // namespace SchemeWall

// The terrain of a node that has no elevation.
inline constexpr double kNoTerrain = std::numeric_limits<double>::max();

// The manhole's whole height, cover and bed, and the terrain's level; from them, heights above the foot of the wall.
struct WallHeights {
    double total = 0.0;
    double cover = 0.0;
    double bed = 0.0;
    double terrainLevel = kNoTerrain;

    double Top() const { return total - bed; }
    double Terrain() const { return total - cover - bed; }
    double Of(double level) const { return Terrain() - (terrainLevel - level); }
};

using SchemeLine = std::array<AcGePoint3d, 2>;

// A floor of A by B with its walls folded out. Each outline ends on its first point.
struct RectScheme {
    AcGePoint3d centre;
    double sideA = 0.0;
    double sideB = 0.0;
    double wallHeight = 0.0;

    // The floor, then the left, right, upper and lower wall.
    std::array<AcGePoint3dArray, 5> Outlines() const;
    // Beyond the upper, right, left and lower wall. All four are measured from side A.
    std::array<SchemeLine, 4> TerrainLines(double terrainHeight) const;
};

// A round wall unrolled into a band, with its plan hanging below it.
struct RoundScheme {
    AcGePoint3d centre;
    double diameter = 0.0;
    double wallHeight = 0.0;

    // The middle of the band's lower edge, where the outflow pipe lies.
    AcGePoint3d BandFoot() const { return centre + AcGeVector3d::kYAxis * ((diameter - wallHeight) / 2.0); }
    AcGePoint3d PlanCentre() const { return centre - AcGeVector3d::kYAxis * (wallHeight / 2.0); }
    AcGePoint3dArray Band() const;
    SchemeLine TerrainLine(double terrainHeight) const;
};

// The angle from the outflow's direction to another pipe's; negative when it turns clockwise in plan.
double TurnFromOutflow(const AcGeVector3d& outflow, const AcGeVector3d& direction);
// The wall that a pipe passes through when it is turned so far from the outflow.
int WallAtTurn(double turn, int outflowWall);

// The line on a wall along which one pipe's levels are measured, and how they are laid out beside it.
struct LevelAxis {
    AcGePoint3d foot;
    AcGeVector3d up;
    AcGePoint3d dimensionLinePoint;
    double dimensionRotation = 0.0;
    AcGeVector3d markOffset;
    double markRotation = 0.0;
    // The dimension of the height above the floor runs from the pipe instead of to it.
    bool measuresDownToFloor = false;

    AcGePoint3d At(double height) const { return foot + up * height; }
};

// The distance is that of the dimension lines from the axis. Nothing for a number that is no wall.
std::optional<LevelAxis> AxisOnRectWall(const AcGePoint3d& centre, double sideA, double sideB, int wall,
                                        double distance);
LevelAxis AxisOnBand(const AcGePoint3d& bandFoot, double offset, double distance);

}  // namespace TevGis::Data
