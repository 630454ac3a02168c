// The DXF group codes that mean the same in several entity classes.
#pragma once

inline constexpr int kDxfFirstPoint = 10;
inline constexpr int kDxfSecondPoint = 11;
inline constexpr int kDxfFirstY = 20;
inline constexpr int kDxfRadius = 40;
inline constexpr int kDxfRadiusRatio = 40;
inline constexpr int kDxfTextHeight = 40;
inline constexpr int kDxfStartWidth = 40;
inline constexpr int kDxfEndWidth = 41;
inline constexpr int kDxfBulge = 42;
inline constexpr int kDxfRotation = 50;
inline constexpr int kDxfStartAngle = 50;
inline constexpr int kDxfEndAngle = 51;
inline constexpr int kDxfEntitiesFollow = 66;
inline constexpr int kDxfEntityFlags = 70;

// Among the flags of every kind of polyline.
inline constexpr int kDxfClosedFlag = 1;
