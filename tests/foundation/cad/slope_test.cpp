/*
 * Converts a slope between each pair of units and checks zero and unknown units.
 */
#include "foundation/cad/slope.h"

#include <gtest/gtest.h>

TEST(Slope, ConvertsBetweenAllUnits) {
    // Indexed by unit: a rise of 1 in 4 is 25 percent, 250 per mille, ratio 4 and atan(0.25) in
    // degrees.
    const double oneInFour[] = {25.0, 250.0, 4.0, 14.036243467926479};
    for (unsigned from = kSlopePercent; from <= kSlopeDegrees; ++from) {
        for (unsigned to = kSlopePercent; to <= kSlopeDegrees; ++to) {
            EXPECT_NEAR(ConvertSlope(oneInFour[from], from, to), oneInFour[to], 1e-12);
            EXPECT_EQ(ConvertSlope(0.0, from, to), 0.0);
        }
        EXPECT_EQ(ConvertSlope(1.0, from, 7), 0.0);
        EXPECT_EQ(ConvertSlope(1.0, 7, from), 0.0);
    }
}
