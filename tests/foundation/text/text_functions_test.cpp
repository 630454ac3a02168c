/*
 * Checks the text helpers: GUIDs, reading and rounding numbers, string lists and Base64. Most
 * tests run a table of inputs and expected results. Two strictnesses recur: some functions read as
 * far as they can and ignore the rest, while others refuse the whole text.
 */
#include <gtest/gtest.h>

#include "foundation/text/base64.h"
#include "foundation/text/decimals.h"
#include "foundation/text/guid.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_lists.h"

namespace {

TEST(Guid, IsUpperCaseWithoutBracesAndNew) {
    const CString guid = CreateGuidString();
    CString shape = guid;
    // Only digits and capitals are replaced, so a small letter or a brace would remain and spoil
    // the shape.
    for (const wchar_t digit : std::wstring_view(L"0123456789ABCDEF")) shape.Replace(digit, L'x');
    EXPECT_EQ(shape, L"xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
    EXPECT_NE(CreateGuidString(), guid);
}

TEST(NumberText, ReadsEitherSeparator) {
    // Either separator can be the decimal one, but only the first counts: "1.234,5" ends at the
    // comma and gives 1.234.
    for (const auto& [text, value] : {std::pair(L"1,5", 1.5),
                                      {L"  1.5m", 1.5},
                                      {L"-0,5", -0.5},
                                      {L"abc", 0.0},
                                      {L"1.234,5", 1.234},
                                      {L"1,234.5", 1.234},
                                      {L"2,5e2", 250.0},
                                      {L"1.5e-3", 0.0015}}) {
        EXPECT_EQ(ParseLocaleDouble(text), value) << ToUtf8(text);
    }

    double value = 0.0;
    EXPECT_TRUE(TryParseNumber(L" -1,5 ", value) && value == -1.5);
    EXPECT_TRUE(TryParseNumber(L"2.5", value));
    for (const wchar_t* text : {L"", L"1.5m", L"1.234,5", L"1 5"}) EXPECT_FALSE(TryParseNumber(text, value));
    // The refused texts have not touched the value of the last success.
    EXPECT_EQ(value, 2.5);
}

TEST(NumberText, ReadsADecimalNumberAndNoWords) {
    // Reading stops at the first character that does not fit, so "1e+" without exponent digits is
    // 1. Words and numbers too large for a double give 0 rather than infinity or NaN.
    for (const auto& [text, value] : {std::pair(L" -2.5e1x", -25.0),
                                      {L"+.5", 0.5},
                                      {L"5.e", 5.0},
                                      {L"2E-2", 0.02},
                                      {L"1e+", 1.0},
                                      {L".", 0.0},
                                      {L"inf", 0.0},
                                      {L"-Infinity", 0.0},
                                      {L"nan", 0.0},
                                      {L"1e999", 0.0},
                                      {L"-1e999", 0.0}}) {
        EXPECT_EQ(ParseDecimalReal(text), value) << ToUtf8(text);
    }
}

TEST(Decimals, RoundAwayFromZeroAndCutTowardIt) {
    for (const double sign : {1.0, -1.0}) {
        // 1.25 is exact in binary, so this is a true tie and not a rounding error of the input.
        EXPECT_EQ(RoundToDecimals(sign * 1.25, 1), sign * 1.3);
        double value = sign * 1.239;
        TruncateToDecimals(value, 2);
        EXPECT_EQ(value, sign * 1.23);
        RoundToDecimals(&value, 0);
        EXPECT_EQ(value, sign);
    }
}

TEST(StringLists, SplitDropsEmptyPiecesAndFindMindsCase) {
    CStringArray pieces{L"old"};
    SplitString(L"a;; b;A;", pieces, L';');
    EXPECT_EQ(pieces, (CStringArray{L"a", L" b", L"A"}));
    EXPECT_EQ(FindStringIndex(pieces, L"A"), 2);
    // The piece keeps its leading space, so "b" alone does not match it.
    EXPECT_EQ(FindStringIndex(pieces, L"b"), -1);
    EXPECT_TRUE(SplitString(L";", L';').IsEmpty());
}

TEST(Base64, IsTheStandardForm) {
    for (const auto& [bytes, base64] :
         {std::pair("", ""), {"a", "YQ=="}, {"ab", "YWI="}, {"abc\xFB\xFF\xFE", "YWJj+//+"}}) {
        EXPECT_EQ(Base64Encode(bytes), base64);
        EXPECT_EQ(Base64Decode(base64), bytes);
    }
    EXPECT_EQ(Base64Decode("YQ"), "a");
    // The line break ends the reading. The lone Y before it carries only 6 bits, too few for
    // another byte.
    EXPECT_EQ(Base64Decode("YWJjY\nQ=="), "abc");
}

// Every byte value, every length around a group, and a stray character at every place: what stands before it is read.
TEST(Base64, ReadsUpToTheFirstCharacterOutsideTheAlphabet) {
    std::string bytes;
    // 37 is odd, so any 256 consecutive steps run through all byte values.
    for (int index = 0; index < 300; ++index) bytes += static_cast<char>(index * 37 % 256);
    for (size_t length = 0; length <= 13; ++length) {
        EXPECT_EQ(Base64Decode(Base64Encode(bytes.substr(0, length))), bytes.substr(0, length)) << length;
    }
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    const std::string base64 = Base64Encode(bytes.substr(0, 12));
    for (size_t place = 0; place <= base64.size(); ++place) {
        const std::string broken = base64.substr(0, place) + "*" + base64.substr(place);
        // Each character before the star carries 6 bits, and only full bytes count: 5 characters
        // make 30 bits, so 3 bytes.
        EXPECT_EQ(Base64Decode(broken), bytes.substr(0, place * 6 / 8)) << place;
    }
}

TEST(Base64, CarriesAnsiAndUnicodeText) {
    CString text;
    EXPECT_EQ(Base64EncodeText(text, L"\u20AC"), L"gA==");
    // The bytes are 80 00 61: the first is the euro sign in ANSI, and the NUL ends the text.
    EXPECT_EQ(Base64DecodeText(text, L"gABh"), L"\u20AC");
    EXPECT_EQ(EncodeUnicodeTextBase64(text, L"A\U0001F600"), L"QQA92ADe");
    // Unlike Base64Decode, this function skips line breaks.
    EXPECT_EQ(DecodeUnicodeTextBase64(text, L"QQA9\r\n2ADe"), L"A\U0001F600");
    // Four characters give three bytes, 41 00 3D. The first two make "A", and the odd one is
    // dropped.
    EXPECT_EQ(Base64DecodeUnicode(text, L"QQA92ADe", 4), L"A");
    // A foreign character voids the whole text here, including the part before it.
    EXPECT_EQ(DecodeUnicodeTextBase64(text, L"QQA9!"), L"");
}

}  // namespace
