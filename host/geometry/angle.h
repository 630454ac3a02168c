// Named angles, in radians, and the conversions between angles.
#pragma once

#include <cmath>
#include <numbers>

inline constexpr double kHalfTurn = std::numbers::pi;
inline constexpr double kFullTurn = 2.0 * kHalfTurn;
inline constexpr double kQuarterTurn = kHalfTurn / 2.0;

constexpr double RadiansOf(double degrees) {
    return degrees * kHalfTurn / 180.0;
}

constexpr double DegreesOf(double radians) {
    return radians * 180.0 / kHalfTurn;
}

// The same direction, from 0 up to but not including a full turn.
inline double WithinOneTurn(double angle) {
    const double rest = std::fmod(angle, kFullTurn);
    const double wrapped = rest < 0.0 ? rest + kFullTurn : rest;
    return wrapped < kFullTurn ? wrapped : 0.0;
}
