// Rounding and cutting reals to a number of decimals.
#pragma once

// Halves go away from zero.
double RoundToDecimals(double value, unsigned decimals);
void RoundToDecimals(double* value, unsigned decimals);

// Cuts toward zero.
void TruncateToDecimals(double& value, int decimals);
