/*
 * Checks the table of characters drawn as polylines: that it is complete and in code order, that
 * the strokes stay in their cell, and how a width follows from the points. Glyph does the lookup
 * for the tests.
 */
#include "foundation/ui/stroke_font.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace TevGis::Utility {
namespace {

const CCharDefinition& Glyph(char character) {
    // The table starts at '!', code 33, so '}' with code 125 is entry 92, the last of 93; at()
    // throws for a character outside.
    return CTextGrDraw::GetInstance()->GetGlyphs().at(character - '!');
}

TEST(StrokeFontTest, EveryCharacterHasStrokesOfItsOwnWithinTheCell) {
    const auto& glyphs = CTextGrDraw::GetInstance()->GetGlyphs();
    ASSERT_EQ(glyphs.size(), 93u);
    for (char character = '!'; character <= '}'; ++character) {
        SCOPED_TRACE(character);
        const auto& polylines = Glyph(character).GetPolylines();
        EXPECT_FALSE(polylines.empty());
        // A count of 1 is the glyph itself; more would mean that two characters look the same.
        EXPECT_EQ(std::ranges::count(glyphs, polylines, &CCharDefinition::GetPolylines), 1);
        for (const auto& polyline : polylines) {
            EXPECT_GE(polyline.size(), 2u);
            for (const auto& [x, y] : polyline) EXPECT_TRUE(x > 1.46 && x < 2.46 && y > -0.28 && y < 1.09);
        }
    }
}

TEST(StrokeFontTest, GlyphsLieInCodeOrder) {
    const auto& a = Glyph('A').GetPolylines();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].size() + a[1].size(), 7u);

    const auto& zero = Glyph('0').GetPolylines();
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].size(), 9u);
    EXPECT_TRUE(zero[0].front() == zero[0].back());
}

TEST(StrokeFontTest, WidthIsMeasuredFromTheAxis) {
    using Polyline = CCharDefinition::Polyline;
    EXPECT_DOUBLE_EQ(Glyph('.').GetWidth(), 1.4657);
    // The width spans the points and x = 0: from -1 to 2 is 3, and the dot is measured from 0, not
    // from its own left edge. A width of zero is replaced by 0.5.
    EXPECT_EQ(CCharDefinition({Polyline{{-1, 0}, {2, 1}}}).GetWidth(), 3.0);
    EXPECT_EQ(CCharDefinition({Polyline{{0, 0}, {0, 1}}}).GetWidth(), 0.5);
    EXPECT_EQ(CCharDefinition().GetWidth(), 0.5);
}

}  // namespace
}  // namespace TevGis::Utility
