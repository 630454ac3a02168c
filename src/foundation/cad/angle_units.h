// The factors between the degrees of texts, hatch patterns and section directions and the radians of the drawing.
#pragma once

// Multiplied, not divided by pi, so that every angle converts to the very double that stored drawings were made with.
inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
