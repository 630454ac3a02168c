// Converting a slope between its units.
#pragma once

inline constexpr unsigned kSlopePercent = 0;
inline constexpr unsigned kSlopePerMille = 1;
inline constexpr unsigned kSlopeRatio = 2;  // The n of 1 : n; 0 stands for level.
inline constexpr unsigned kSlopeDegrees = 3;

// 0 when either unit is unknown.
double ConvertSlope(double value, unsigned fromUnit, unsigned toUnit);
