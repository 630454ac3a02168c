/*
 * Compares and orders points within a tolerance that belongs to the left operand.
 */
#include "foundation/cad/tolerance_point.h"

#include <gtest/gtest.h>

namespace {

TEST(TolerancePoint, ComparesWithinItsOwnTolerance) {
    CTolerancePoint point(0.5);
    // Assigning a point keeps the tolerance of 0.5.
    point = AcGePoint3d(1, 1, 0);
    EXPECT_TRUE(point == AcGePoint3d(1.5, 1, 0));
    EXPECT_FALSE(point == AcGePoint3d(1, 1, 0.6));

    const CTolerancePoint strict({1.25, 1, 0}, 0.1);
    // They lie 0.25 apart, within 0.5 but not within 0.1, so equality is not symmetric.
    EXPECT_TRUE(point == strict);
    EXPECT_FALSE(strict == point);

    EXPECT_TRUE(point < strict);
    // The x values differ by less than 0.5, so y decides. At exactly 0.5, x decides.
    EXPECT_TRUE(point < AcGePoint3d(0.75, 2, 0));
    EXPECT_FALSE(point < AcGePoint3d(0.5, 2, 0));
    EXPECT_TRUE(point > AcGePoint3d(1.25, 0, 0));
    EXPECT_FALSE(point > AcGePoint3d(1.5, 0, 0));
}

}  // namespace
