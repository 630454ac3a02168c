/*
 * Pins down the behaviour of a box that holds one value of a changing kind: conversions, refusals,
 * copying, number formatting, comparison and arithmetic. The constants are shared, read-only
 * samples of a null, a point, a point list and a text list. Refused operations throw, and the
 * tests compare the full message, since the wording differs with the cause.
 */
#include "data/values/data_box.h"

#include <limits>

#include <gtest/gtest.h>

#include "host/os/user_locale.h"
#include "tests/support/thrown.h"

namespace TevGis::Data {
namespace {

// The message must be a string literal, as it is joined to the prefix by literal concatenation.
// The cast to void lets any expression be passed without a warning about its unused result.
#define EXPECT_REFUSED(expression, message) \
    EXPECT_EQ(ThrownBy([&] { static_cast<void>(expression); }), L"Data Layer exception: " message)

const CDataBox kNull{};
const CDataBox kPoint(AcGePoint3d(1, 2, 3));
const CDataBox kPoints(AcGePoint3dArray{{1, 2, 3}});
const CDataBox kList(CStringArray{L"a", L"b"});

TEST(DataBox, ConvertsBetweenNumbersAndTexts) {
    // Reals are cut towards zero, so -2.7 gives -2, and values beyond 32 bits stop at the nearest
    // limit. Texts contribute their leading number, or 0 if there is none.
    const struct {
        CDataBox box;
        int kind;
        const wchar_t* text;
        int integer;
        double real;
    } cases[] = {
        {CDataBox(-2.7), kRealKind, L"-2.70000000", -2, -2.7},
        {CDataBox(70000), kShortKind, L"70000", 70000, 70000},
        {CDataBox(-70000L), kLongKind, L"-70000", -70000, -70000},
        {CDataBox(L" 12.5 m"), kTextKind, L" 12.5 m", 12, 12.5},
        {CDataBox(L"abc"), kTextKind, L"abc", 0, 0},
        {CDataBox(1e12), kRealKind, L"1000000000000.00000000", INT32_MAX, 1e12},
        {CDataBox(-1e12), kRealKind, L"-1000000000000.00000000", INT32_MIN, -1e12},
    };
    for (const auto& [box, kind, text, integer, real] : cases) {
        EXPECT_EQ(box.GetType(), kind);
        EXPECT_EQ(box.GetString(), text);
        EXPECT_EQ(box.GetShort(), integer);
        EXPECT_EQ(box.GetLong(), integer);
        EXPECT_EQ(box.GetDouble(), real);
    }
    EXPECT_EQ(kList.GetString(), L"a;b");
    // A point has no plain text, and asking for one gives an empty string instead of an exception.
    EXPECT_EQ(kPoint.GetString(), L"");
}

TEST(DataBox, RefusesWhatItCannotAnswer) {
    CStringArray items;
    EXPECT_REFUSED(kNull.GetString(), L"Null value");
    EXPECT_REFUSED(kNull.GetShort(), L"Null value");
    EXPECT_REFUSED(kNull.GetDouble(), L"Null value");
    EXPECT_REFUSED(kNull.GetPoint(), L"Null value");
    EXPECT_REFUSED(kNull.GetStringArray(items), L"Null value");
    EXPECT_REFUSED(kList.GetLong(), L"Conversion error, invalid source");
    EXPECT_REFUSED(kPoint.GetDouble(), L"Conversion error, invalid source");
    EXPECT_REFUSED(CDataBox(1.0).GetPoint(), L"Invalid operation");
    EXPECT_REFUSED(kPoint.GetPointListRef(), L"Invalid operation");
}

TEST(DataBox, AListAppendsItsItemsAndAnyOtherKindReplacesThem) {
    CStringArray items{L"x"};
    kList.GetStringArray(items);
    EXPECT_EQ(items, (CStringArray{L"x", L"a", L"b"}));
    CDataBox(7).GetStringArray(items);
    EXPECT_EQ(items, CStringArray{L"7"});
}

TEST(DataBox, ACopyIsIndependentAndKeepsTheFormat) {
    CDataBox source = kList;
    source.SetDecimalPlaces(1);
    CDataBox copy;
    copy = source;
    source.GetStringArrayRef().Add(L"c");
    EXPECT_EQ(source.GetString(), L"a;b;c");
    EXPECT_EQ(copy.GetString(), L"a;b");
    copy.SetNull();
    // SetNull empties the value but keeps the decimal places, so the 2.0 set next still shows one
    // decimal.
    EXPECT_TRUE(copy.GetStringArrayRef().IsEmpty());
    copy.SetDouble(2.0);
    EXPECT_EQ(copy.GetString(), L"2.0");
    copy.UseDefaultRealFormat();
    EXPECT_EQ(copy.GetString(), L"2.00000000");
}

TEST(DataBox, OnlyTheDisplayTextTakesTheUsersSeparator) {
    SetUserDecimalSeparator(L',');
    CDataBox box(2.5);
    EnableLocaleDecimalSeparator();
    EXPECT_EQ(box.GetString(), L"2,50000000");
    EXPECT_EQ(box.ToTaggedString(), L"5001    2.50000000");
    // The switch lies outside the box, so it must be off again before the box's own setting is
    // tested, and for the tests that follow.
    DisableLocaleDecimalSeparator();
    EXPECT_EQ(box.GetString(), L"2.50000000");

    box.UseLocaleDecimalSeparator(TRUE);
    EXPECT_EQ(box.GetString(), L"2,50000000");
    box.SetNull();
    box.SetDouble(2.5);
    // Unlike the decimal places, the box's own separator choice does not survive being set to null
    // and refilled.
    EXPECT_EQ(box.GetString(), L"2.50000000");
}

TEST(DataBox, EqualityIgnoresCaseAndComparesUnlikeKindsAsTexts) {
    EXPECT_TRUE(CDataBox(L"ABC") == CDataBox(L"abc"));
    EXPECT_TRUE(CDataBox(7) == CDataBox(L"7"));
    EXPECT_TRUE(CDataBox(7) == CDataBox(7L));
    // Short and long compare as numbers, but a short and a real compare as texts, and "7" differs
    // from "7.00000000".
    EXPECT_TRUE(CDataBox(7) != CDataBox(7.0));
    // Points are equal within a tolerance, which a difference of 1e-12 does not exceed.
    EXPECT_TRUE(kPoint == CDataBox(AcGePoint3d(1, 2, 3 + 1e-12)));
    EXPECT_TRUE(kPoint != CDataBox(AcGePoint3d(1, 2, 4)));

    CDataBox nullPoints = kPoints;
    nullPoints.SetNullFlag(true);
    EXPECT_TRUE(nullPoints == kNull);
    EXPECT_REFUSED(kPoints == kNull, L"Unsupported operation");
    EXPECT_REFUSED(kList != kNull, L"Null value");
}

TEST(DataBox, EqualityLooksOnlyAtTheValueOfTheKind) {
    // The box passes through three kinds, so a value left from an earlier one must not affect the
    // comparison.
    CDataBox reused(AcGePoint3d(1, 2, 3));
    reused.SetDouble(9.0);
    reused.SetString(L"a");
    EXPECT_TRUE(reused == CDataBox(L"a"));

    EXPECT_TRUE(kList == CDataBox(CStringArray{L"a", L"B"}));
    EXPECT_TRUE(kList != CDataBox(CStringArray{L"a", L"c"}));
    EXPECT_TRUE(kList != CDataBox(CStringArray{L"a"}));
}

TEST(DataBox, OrdersValuesOfOneKind) {
    EXPECT_TRUE(CDataBox(1.5) < CDataBox(2.0));
    EXPECT_TRUE(CDataBox(2) <= CDataBox(2));
    EXPECT_FALSE(CDataBox(-3L) >= CDataBox(2L));
    // Ordering is case-sensitive although equality is not: ABC sorts before abc, yet the two are
    // equal.
    EXPECT_TRUE(CDataBox(L"ABC") < CDataBox(L"abc"));
    // Texts are ordered by character, not by number, so "9" comes after "10".
    EXPECT_TRUE(CDataBox(L"9") > CDataBox(L"10"));
    EXPECT_TRUE(kNull <= kNull);
    EXPECT_FALSE(CDataBox(std::numeric_limits<double>::quiet_NaN()) >= CDataBox(0.0));
    EXPECT_REFUSED(CDataBox(1) < kNull, L"Null value");
    EXPECT_REFUSED(CDataBox(1) < CDataBox(2.0), L"Invalid comparison");
    EXPECT_REFUSED(kList > kList, L"Invalid comparison");

    // The operators are not symmetrical: > converts a short and a real to compare them, whereas <
    // refuses the same mix.
    EXPECT_TRUE(CDataBox(1) > CDataBox(0.5));
    EXPECT_REFUSED(CDataBox(1) > kList, L"Conversion error, invalid source");
}

TEST(DataBox, AddsAndScalesNumbersWithoutOverflow) {
    CDataBox real(1.5);
    real += CDataBox(1.0);
    real.Scale(2.0);
    EXPECT_REFUSED(real += CDataBox(1), L"Invalid operation");
    EXPECT_REFUSED(real += kNull, L"Null value");
    // 1.5 plus 1.0, doubled, is 5; the two refused additions have changed nothing.
    EXPECT_EQ(real.GetDouble(), 5.0);

    CDataBox integer(-7);
    integer.Scale(0.5);
    EXPECT_EQ(integer.GetShort(), -3);
    // -3 times -1e12 exceeds 32 bits and stops at INT32_MAX, where adding 1 has no further effect.
    integer.Scale(-1e12);
    integer += CDataBox(1);
    EXPECT_EQ(integer.GetShort(), INT32_MAX);

    CDataBox text(L"2");
    // Scaling a text is silently ignored, while adding to it throws.
    text.Scale(2.0);
    EXPECT_REFUSED(text += CDataBox(L"1"), L"Invalid operation");
    EXPECT_EQ(text.GetString(), L"2");
}

TEST(DataBox, ADateIsItsCalendarTime) {
    const std::time_t time = 1'000'000'000;
    // The copy matters because localtime returns a pointer to storage that later calls may
    // overwrite. Converting to local time and back restores the same second count in whatever time
    // zone the test runs.
    std::tm date = *std::localtime(&time);
    CDataBox box;
    box.SetDate(&date);
    EXPECT_EQ(box.ToTaggedString(), L"50101000000000");
}

}  // namespace
}  // namespace TevGis::Data
