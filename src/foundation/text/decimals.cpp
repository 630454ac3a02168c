#include "foundation/text/decimals.h"

#include <cmath>

double RoundToDecimals(double value, unsigned decimals) {
    const double withOneMoreDigit = value * std::pow(10.0, decimals + 1.0);
    const double half = value < 0.0 ? -5.0 : 5.0;
    return std::trunc((withOneMoreDigit + half) / 10.0) / std::pow(10.0, decimals);
}

void RoundToDecimals(double* value, unsigned decimals) {
    *value = RoundToDecimals(*value, decimals);
}

void TruncateToDecimals(double& value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    value = std::trunc(value * scale) / scale;
}
