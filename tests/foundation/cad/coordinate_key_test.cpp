/*
 * Checks a key made from a point's X and Y, rounded to a precision, with the height left out.
 * Points are turned into keys, read back through GetPoint and compared with each other.
 */
#include "foundation/cad/coordinate_key.h"

#include <limits>

#include "tests/support/geometry_matchers.h"

namespace {

using TevGis::CCoordinateKey;

TEST(CoordinateKey, RoundsToThousandthsWithHalvesAwayFromZero) {
    const struct {
        // 1.2345 goes down to 1.234 because the nearest double lies just below the half.
        double value, rounded;
    } cases[] = {{2.5, 2.5},    {-2.5, -2.5},      {0.9996, 1.0},       {0.9994, 0.999},     {-0.0004, 0.0},
                 {0.0004, 0.0}, {-0.0005, -0.001}, {123.4565, 123.457}, {123.4564, 123.456}, {1.2345, 1.234}};
    for (const auto& [value, rounded] : cases) {
        const CCoordinateKey key({value, -value, 7.0});
        EXPECT_THAT(key.GetPoint(), IsAt(rounded, -rounded)) << value;
        EXPECT_EQ(key, CCoordinateKey({rounded, -rounded, 0.0})) << value;
    }
}

TEST(CoordinateKey, KeepsWholeUnitsWithoutAPrecision) {
    // GetPoint must be given the precision that the key was made with.
    EXPECT_THAT(CCoordinateKey({2.5, -2.5, 0.0}, 0.0).GetPoint(0.0), IsAt(3.0, -3.0));
}

TEST(CoordinateKey, OrdersByWholeUnitsBeforeFractions) {
    const CCoordinateKey low({1.9, 0.0, 0.0});
    const CCoordinateKey high({1.1, 5.0, 0.0});
    // Both have 1 as whole X, so whole Y decides, 0 against 5, before the fractions .9 and .1 are
    // looked at.
    EXPECT_EQ(low.Compare(high), -1);
    EXPECT_EQ(high.Compare(low), 1);
    EXPECT_EQ(low.Compare(low), 0);
    EXPECT_TRUE(TevGis::coorLT()(CCoordinateKey({1.1, 0.9, 0.0}), low));
}

TEST(CoordinateKey, SaturatesWhatDoesNotFit) {
    using Real = std::numeric_limits<double>;
    for (const double precision : {1000.0, 0.0}) {
        for (const double far : {1e12, Real::infinity()}) {
            // Values too large for 32 bits stop at its limits; below, a NaN becomes 0 and leaves
            // the other coordinate alone.
            EXPECT_THAT(CCoordinateKey({far, -far, 0.0}, precision).GetPoint(precision), IsAt(INT32_MAX, INT32_MIN));
        }
        EXPECT_THAT(CCoordinateKey({Real::quiet_NaN(), 1.0, 0.0}, precision).GetPoint(precision), IsAt(0.0, 1.0));
    }
}

}  // namespace
