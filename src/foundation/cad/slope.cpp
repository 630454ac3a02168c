#include "foundation/cad/slope.h"

#include <cmath>

#include "foundation/cad/angle_units.h"

namespace {

double Reciprocal(double value) {
    return value == 0.0 ? 0.0 : 1.0 / value;
}

// Rise over run.
double GradientOf(double value, unsigned unit) {
    switch (unit) {
    case kSlopePercent: return value / 100.0;
    case kSlopePerMille: return value / 1000.0;
    case kSlopeRatio: return Reciprocal(value);
    case kSlopeDegrees: return std::tan(value * kRadiansPerDegree);
    default: return 0.0;
    }
}

}  // namespace

double ConvertSlope(double value, unsigned fromUnit, unsigned toUnit) {
    const double gradient = GradientOf(value, fromUnit);
    switch (toUnit) {
    case kSlopePercent: return gradient * 100.0;
    case kSlopePerMille: return gradient * 1000.0;
    case kSlopeRatio: return Reciprocal(gradient);
    case kSlopeDegrees: return std::atan(gradient) * kDegreesPerRadian;
    default: return 0.0;
    }
}
