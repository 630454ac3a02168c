/*
 * Turns compact stroke texts into a table of glyphs made of polylines. The first call of
 * GetInstance constructs the shared font; its constructor passes each design to GlyphOf, which
 * splits it into polylines and has GridPoint convert every point to font units. No drawing happens
 * here: users take the polylines and widths from the glyphs.
 */
#include "foundation/ui/stroke_font.h"

#include <algorithm>
#include <string_view>

namespace TevGis::Utility {
namespace {

// Where the design grid lies in font units.
constexpr AcGePoint2d kGridOrigin{1.4657, 0.065};
// The nine rows of a capital make 9 * 0.113 = 1.017 units.
constexpr double kGridStep = 0.113;

constexpr double kNegligibleWidth = 1e-5;
// The width of a glyph without any points.
constexpr double kBlankWidth = 0.5;

// A point is its column and row on the grid. Row 0 is the baseline, small letters reach row 6 and capitals row 9; the
// rows a, b and c lie below the baseline. A blank draws on to the next point, a bar lifts the pen.
struct GlyphDesign {
    char character;
    // Each point takes exactly two characters, and one separator stands between points. Thus "04
    // 44" is a single line from column 0 to column 4 at row 4.
    std::string_view strokes;
};

// The order of the entries is free, because the constructor places each by its character. A
// character outside the range from kFirstCharacter to kLastCharacter must not be added without
// widening that range, as the index is not checked.
constexpr GlyphDesign kDesigns[] = {
    {'!', "09 03|01 00"},
    {'"', "09 07|29 27"},
    {'#', "10 29|40 59|03 63|06 66"},
    {'$', "58 18 07 06 15 44 53 52 41 01|39 3a"},
    {'%', "00 69|09 29 27 07 09|42 62 60 40 42"},
    {'&', "60 16 18 29 39 48 47 03 01 10 30 63"},
    {'\'', "09 07"},
    {'(', "29 17 05 03 11 2a"},
    {')', "09 17 25 23 11 0a"},
    {'*', "28 22|07 43|03 47"},
    {'+', "37 31|04 64"},
    {',', "11 10 0b"},
    {'-', "04 44"},
    {'.', "01 00"},
    {'/', "00 59"},
    {'0', "10 01 08 19 49 58 51 40 10"},
    {'1', "07 29 20|00 40"},
    {'2', "08 19 49 58 56 01 00 50"},
    {'3', "08 19 49 58 56 45 25|45 54 51 40 10 01"},
    {'4', "40 49 03 63"},
    {'5', "59 09 05 45 54 51 40 10 01"},
    {'6', "49 29 07 01 10 40 51 54 45 05"},
    {'7', "09 59 20"},
    {'8', "15 06 08 19 49 58 56 45 15 04 01 10 40 51 54 45"},
    {'9', "10 30 52 58 49 19 08 05 14 54"},
    {':', "06 05|01 00"},
    {';', "16 15|11 10 0b"},
    {'<', "57 04 51"},
    {'=', "06 56|03 53"},
    {'>', "07 54 01"},
    {'?', "08 19 39 48 46 24 23|21 20"},
    {'@', "53 56 36 25 24 33 63 74 77 59 29 07 02 20 60"},
    {'A', "00 06 39 66 60|04 64"},
    {'B', "05 45 64 61 50 00 09 49 58 56 45"},
    {'C', "68 59 29 07 02 20 50 61"},
    {'D', "00 09 49 67 62 40 00"},
    {'E', "59 09 00 50|05 45"},
    {'F', "59 09 00|05 45"},
    {'G', "68 59 29 07 02 20 50 61 64 34"},
    {'H', "00 09|60 69|05 65"},
    {'I', "09 49|29 20|00 40"},
    {'J', "59 51 40 10 01 02"},
    {'K', "00 09|69 03|25 60"},
    {'L', "09 00 50"},
    {'M', "00 09 44 89 80"},
    {'N', "00 09 60 69"},
    {'O', "20 02 07 29 59 77 72 50 20"},
    {'P', "00 09 59 68 65 54 04"},
    {'Q', "20 02 07 29 59 77 72 50 20|43 7a"},
    {'R', "00 09 59 68 65 54 04|34 60"},
    {'S', "68 59 19 08 06 15 54 63 61 50 10 01"},
    {'T', "09 69|39 30"},
    {'U', "09 02 20 40 62 69"},
    {'V', "09 30 69"},
    {'W', "09 20 46 60 89"},
    {'X', "00 69|09 60"},
    {'Y', "09 35 69|35 30"},
    {'Z', "09 69 00 60"},
    {'[', "29 09 0a 2a"},
    {'\\', "09 50"},
    {']', "09 29 2a 0a"},
    {'^', "06 29 46"},
    {'_', "0a 6a"},
    {'`', "09 27"},
    {'a', "16 46 55 50|54 14 03 01 10 40 51"},
    {'b', "09 00 40 51 55 46 06"},
    {'c', "55 46 16 05 01 10 40 51"},
    {'d', "59 50 10 01 05 16 56"},
    {'e', "03 53 55 46 16 05 01 10 50"},
    {'f', "49 29 18 10|06 36"},
    {'g', "50 10 01 05 16 56 5b 4c 1c"},
    {'h', "09 00|05 26 46 55 50"},
    {'i', "00 06|08 09"},
    {'j', "26 2b 1c 0c|28 29"},
    {'k', "09 00|46 02|24 50"},
    {'l', "09 01 10 20"},
    {'m', "00 06 36 45 40|45 56 76 85 80"},
    {'n', "06 00|05 26 46 55 50"},
    {'o', "10 01 05 16 46 55 51 40 10"},
    {'p', "0c 06 46 55 51 40 00"},
    {'q', "5c 56 16 05 01 10 50"},
    {'r', "06 00|04 26 46"},
    {'s', "56 16 05 04 13 43 52 51 40 00"},
    {'t', "18 11 20 40|06 46"},
    {'u', "06 01 10 30 51|56 50"},
    {'v', "06 30 66"},
    {'w', "06 20 45 60 86"},
    {'x', "00 56|06 50"},
    {'y', "06 30|66 2b 1c 0c"},
    {'z', "06 56 00 50"},
    {'{', "39 29 18 15 04 13 10 2a 3a"},
    {'|', "09 0b"},
    {'}', "09 19 28 25 34 23 20 1a 0a"},
};

// Letters sort after digits, which tells the rows below the baseline apart: a is -1, b is -2 and c
// is -3. Column 3 and row 9 give x = 1.4657 + 0.339 = 1.8047 and y = 0.065 + 1.017 = 1.082.
AcGePoint2d GridPoint(char column, char row) {
    const int height = row >= 'a' ? 'a' - row - 1 : row - '0';
    return kGridOrigin + AcGeVector2d(column - '0', height) * kGridStep;
}

CCharDefinition GlyphOf(std::string_view strokes) {
    constexpr size_t kPointLength = 3;  // with the separator
    std::vector<CCharDefinition::Polyline> polylines;
    for (size_t at = 0; at < strokes.size(); at += kPointLength) {
        // The first point has no separator before it, so it is tested first; it also ensures that
        // there is a polyline to append to. In "06 56|03 53" the points start at 0, 3, 6 and 9,
        // and the bar at 5 opens the second polyline at 6.
        if (at == 0 || strokes[at - 1] == '|') polylines.emplace_back();
        polylines.back().push_back(GridPoint(strokes[at], strokes[at + 1]));
    }
    return CCharDefinition(std::move(polylines));
}

}  // namespace

// Both limits start at 0, so the distance from x = 0 to the grid counts too. The minus sign, which
// reaches column 4, has 1.4657 + 0.452 = 1.9177.
double CCharDefinition::GetWidth() const {
    double left = 0.0;
    double right = 0.0;
    for (const Polyline& polyline : m_polylines) {
        for (const AcGePoint2d& point : polyline) {
            left = std::min(left, point.x);
            right = std::max(right, point.x);
        }
    }
    return right - left < kNegligibleWidth ? kBlankWidth : right - left;
}

CTextGrDraw* CTextGrDraw::GetInstance() {
    // Constructed on the first call and kept until the program ends; callers must not delete it.
    static CTextGrDraw font;
    return &font;
}

// The range from 33 to 125 makes 93 glyphs, with 'A' at 65 - 33 = 32. A user must subtract
// kFirstCharacter likewise and treat the space, which lies before the range, on its own.
CTextGrDraw::CTextGrDraw() : m_glyphs(kLastCharacter - kFirstCharacter + 1) {
    for (const auto& [character, strokes] : kDesigns) m_glyphs[character - kFirstCharacter] = GlyphOf(strokes);
}

}  // namespace TevGis::Utility
