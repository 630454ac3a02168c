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

// The anticlockwise way from one direction to another; a full turn when they are the same.
inline double SweepBetween(double from, double to) {
    constexpr double kRoundingError = 1e-12;
    const double sweep = WithinOneTurn(to - from);
    return sweep < kRoundingError ? kFullTurn : sweep;
}

// The parameter of the point of an ellipse that is seen from the centre at this angle to the major axis.
inline double EllipseParamAt(double angle, double radiusRatio) {
    return std::atan2(std::sin(angle), radiusRatio * std::cos(angle));
}

inline double EllipseAngleAt(double param, double radiusRatio) {
    return std::atan2(radiusRatio * std::sin(param), std::cos(param));
}
