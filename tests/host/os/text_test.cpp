/*
 * Pins down the text layer by example: a string class whose copies share characters, printf-like
 * formatting, the reading of numbers, and conversion between wide text, UTF-8, UTF-16 and a
 * single-byte code page. Where a long input could take a different road from a short one, the
 * expected value comes from the standard library or from converting one character at a time. The
 * tests share no state except the ANSI code page, which the last one changes.
 */
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "host/os/code_page.h"
#include "host/os/cstring.h"
#include "host/os/format.h"
#include "host/os/numbers.h"
#include "host/os/unicode.h"

TEST(CString, CopiesShareTheirCharactersUntilOneChanges) {
    const CString first = L"sewer";
    CString second = first;
    // Compares the addresses, not the characters: a copy points at the same buffer until one of
    // the two is changed.
    EXPECT_EQ(second.GetString(), first.GetString());

    second.MakeUpper();
    EXPECT_EQ(first, L"sewer");
    EXPECT_EQ(second, L"SEWER");
}

TEST(CString, TakesPiecesOfItself) {
    CString text = L"ab";
    // The appended text is the very string that grows, so its characters must survive a move to a
    // larger buffer. The length goes 2, 4, 8, 16.
    for (int i = 0; i < 3; ++i) text += text;
    EXPECT_EQ(text, L"abababababababab");

    // The replacement is a view into the text being overwritten. Of the 16 characters the first
    // and the last stay, with "ab" between them.
    text.Splice(1, 14, text.View().substr(0, 2));
    EXPECT_EQ(text, L"aabb");
    // The inserted text contains "ab" again, but the search goes on behind it, so there is one
    // replacement and no endless growth.
    EXPECT_EQ(text.Replace(L"ab", text), 1);
    EXPECT_EQ(text, L"aaabbb");
}

TEST(CString, AppendsInPlaceOnlyWhereTheRoomIsItsOwn) {
    CString text = L"ab";
    // Room for 10 characters takes both appends, which end at length 6, so the buffer must not
    // move.
    text.GetBufferToAppend(10);
    const wchar_t* const room = text.GetString();
    text += text;
    text += text.View().substr(1, 2);
    EXPECT_EQ(text, L"ababba");
    EXPECT_EQ(text.GetString(), room);
    EXPECT_EQ(text.GetString()[text.GetLength()], L'\0');

    const CString copy = text;
    // The copy now shares the buffer. Although there is room for one more character, writing in
    // place would touch shared characters, so the text has to move to a buffer of its own.
    text += L"!";
    EXPECT_EQ(copy, L"ababba");
    EXPECT_EQ(text, L"ababba!");
    text += std::wstring(20, L'x');
    EXPECT_EQ(text.GetLength(), 27);
}

TEST(CString, CutsPiecesToTheText) {
    CString text = L" pipe\t";
    EXPECT_EQ(text.Trim(), L"pipe");
    // Counts and positions outside the text are cut to it: a negative count gives nothing, one
    // that is too large gives what is left.
    EXPECT_EQ(text.Left(-1), L"");
    EXPECT_EQ(text.Right(9), L"pipe");
    EXPECT_EQ(text.Mid(2, 9), L"pe");
    EXPECT_EQ(text.Mid(9), L"");
    EXPECT_EQ(text.Find(L'p', 3), -1);
    EXPECT_EQ(CString(L"  ").Trim(), L"");
}

TEST(CString, IgnoresTheCaseOfAllLetters) {
    EXPECT_TRUE(EqualNoCase(L"Čvor_Ä", L"čVOR_ä"));
    // Case is ignored but order is kept: "a" comes before "B", and a longer text comes after its
    // own beginning.
    EXPECT_LT(CompareNoCase(L"a", L"B"), 0);
    EXPECT_GT(CompareNoCase(L"ab", L"A"), 0);
}

TEST(Format, FollowsThePlatform) {
    EXPECT_EQ(FormatText(L"%s=%s", L"key", CString(L"värde")), L"key=värde");
    // The width counts the minus sign, so -7 in four places is "-007". A number wider than its
    // field is printed whole.
    EXPECT_EQ(FormatText(L"%04d|%04d|%-3d|%02X", -7, 12345, 1, 0xE9), L"-007|12345|1  |E9");
    // %ld takes 32 bits, as long does on Windows, so of 2^32 + 5 only the 5 remains. %lld keeps
    // all 64.
    EXPECT_EQ(FormatText(L"%ld %lld %X", int64_t{1} << 32 | 5, int64_t{1} << 32, -1), L"5 4294967296 FFFFFFFF");
    EXPECT_EQ(FormatText(L"%14.8f|%.0f|%.*f|%f", 1.5, 2.7, 1, 0.26, 5e6), L"    1.50000000|3|0.3|5000000.000000");
    // The sign, 309 digits, the point and two decimals make 313 characters, far more than a small
    // fixed buffer would hold.
    EXPECT_EQ(FormatText(L"%.2f", std::numeric_limits<double>::lowest()).GetLength(), 313);
    // A precision above 100 is treated as 100, even one too large for an int.
    EXPECT_EQ(FormatText(L"%.99999999999f|%.2147483647f", 0.5, 0.5), FormatText(L"%.100f|%.100f", 0.5, 0.5));
}

// Few decimals take a shorter way, which must round as the general one does: the exact real, halves to even.
TEST(Format, RoundsFewDecimalsAsAnyOthers) {
    // 0.125 and 0.375 are exact halves and go to the even digit, 0.12 and 0.38. The double nearest
    // to 2.675 lies a little below it, so it rounds down to 2.67.
    for (const auto& [real, precision, text] : {std::tuple(0.125, 2, L"0.12"),
                                                {0.375, 2, L"0.38"},
                                                {2.675, 2, L"2.67"},
                                                {1.005, 2, L"1.00"},
                                                {2.5, 0, L"2"},
                                                {3.5, 0, L"4"},
                                                {-0.001, 2, L"-0.00"},
                                                {-0.0, 1, L"-0.0"},
                                                {0.0005, 3, L"0.001"},
                                                {110.3, 2, L"110.30"},
                                                {999999999999999.9, 1, L"999999999999999.9"},
                                                {1e15, 2, L"1000000000000000.00"},
                                                {0.00005, 4, L"0.0001"}}) {
        EXPECT_EQ(FormatText(L"%.*f", precision, real), text) << real;
    }
    for (int step = 0; step < 100'000; ++step) {
        // Multiples of an eighth from -6250 upwards lie on or near rounding halves, and the small
        // growing shift puts values just beside them.
        const double real = (step - 50'000) / 8.0 + step * 1e-7;
        for (int precision = 0; precision <= 3; ++precision) {
            std::array<char, 64> expected;
            const char* end =
                std::to_chars(expected.begin(), expected.end(), real, std::chars_format::fixed, precision).ptr;
            ASSERT_EQ(FormatText(L"%.*f", precision, real), FromUtf8({expected.begin(), end})) << real;
        }
    }
}

TEST(Format, LeavesAConversionWithoutItsArgumentAlone) {
    // The number does not fit %s, and it is not handed on to %d either. Both stay as written, as
    // do the unsupported %n and the lone percent sign at the end.
    EXPECT_EQ(FormatText(L"100%% %s %n %d %", 7), L"100% %s %n %d %");
}

TEST(Numbers, IntegersSaturate) {
    // Leading blanks are skipped and reading stops at the first character that is no digit.
    EXPECT_EQ(_wtoi(L" -12.7"), -12);
    EXPECT_EQ(_wtoi(L"x1"), 0);
    EXPECT_EQ(_wtoi(L"2147483648"), INT32_MAX);
    EXPECT_EQ(_wtoi(L"-99999999999999999999"), INT32_MIN);
    EXPECT_EQ(_wtoi64(L"-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(SaturatingCast<int64_t>(1e19), INT64_MAX);
    // NaN has no nearest integer and becomes 0.
    EXPECT_EQ(SaturatingCast<int>(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Numbers, RealsAreReadAsFarAsTheyGo) {
    // Whatever follows the longest readable number is ignored, so a decimal comma ends it. Text
    // without a number gives 0, and a value too large gives infinity.
    const std::pair<std::wstring, double> cases[] = {
        {L"  +1.5e2m", 150.0}, {L"1,5", 1.0},    {L"-.25", -0.25},
        {L"--1", 0.0},         {L"", 0.0},       {L"5000000.12345678‰2", 5000000.12345678},
        {L"1e999", HUGE_VAL},  {L"1e-999", 0.0}, {L"1" + std::wstring(100, L'0'), 1e100},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(_wtof(text), value) << ToUtf8(text);
}

// Reals of every length of whole part and fraction, around the limits of the short way, come out to the bit as the
// library's exact reading gives them.
TEST(Numbers, RealsAreReadExactlyWhateverTheirDigits) {
    // Narrowing by plain conversion works because the texts compared here are pure ASCII.
    const auto expected = [](std::wstring_view text) {
        const std::string narrow(text.begin(), text.end());
        double value = 0.0;
        std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
        return value;
    };
    // The first two are 2^53 and its successor, which no double can hold and which must round back
    // to 2^53.
    std::vector<std::wstring> texts = {L"9007199254740992",
                                       L"9007199254740993",
                                       L"0.30000000000000004",
                                       L"0.0000000000000000000001",
                                       L"0.00000000000000000000001",
                                       L"1234567890123456789",
                                       L"12345678901234567890",
                                       L"4.35e-3",
                                       L"7.",
                                       L"0.1e",
                                       L"106.28430645",
                                       L"0000000000000000000001.5"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937_64 random(17);
    for (int count = 0; count < 100000; ++count) {
        std::wstring text;
        const auto appendDigits = [&](size_t length) {
            for (size_t digit = 0; digit < length; ++digit) text += static_cast<wchar_t>(L'0' + random() % 10);
        };
        appendDigits(random() % 12);
        text += L'.';
        appendDigits(random() % 16);
        // A lone point has no digits and is left out.
        if (text != L".") texts.push_back(text);
    }
    for (const std::wstring& text : texts) {
        // Comparing the bits tells 0.0 from -0.0, which == would take as equal.
        EXPECT_EQ(std::bit_cast<uint64_t>(_wtof(text)), std::bit_cast<uint64_t>(expected(text))) << ToUtf8(text);
        EXPECT_EQ(std::bit_cast<uint64_t>(_wtof(L"-" + text)), std::bit_cast<uint64_t>(-expected(text)))
            << ToUtf8(text);
    }
}

TEST(Unicode, RoundTripsAndReplacesWhatIsBroken) {
    const CString text = L"a long run of plain letters, then é‰\U0001F6B0 and some more plain letters";
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
    EXPECT_EQ(ToUtf8(L"é‰\U0001F6B0"), "\xC3\xA9\xE2\x80\xB0\xF0\x9F\x9A\xB0");
    EXPECT_EQ(ToUtf16(L"\U0001F6B0"), u"\U0001F6B0");
    // An overlong pair, a stray byte and a sequence cut off at the end each become one replacement
    // character, not one per byte.
    EXPECT_EQ(FromUtf8("\xC0\x80-\xFF-\xE2\x80"), L"\uFFFD-\uFFFD-\uFFFD");
}

TEST(Unicode, AppendsATextAsItsCharactersOneByOne) {
    // Wider characters at every place of a block, in runs that outgrow the room kept for plain text.
    for (const size_t spacing : {1, 2, 7, 16, 17, 40}) {
        std::wstring text;
        for (size_t index = 0; index < 200; ++index)
            text += index % spacing ? L'a' + index % 26 : L"é‰\U0001F6B0"[index % 3];
        std::string oneByOne = "kept ";
        for (const wchar_t character : text) oneByOne += ToUtf8(std::wstring(1, character));
        // The text already there must stay in front of what is appended.
        std::string appended = "kept ";
        AppendUtf8(appended, text);
        EXPECT_EQ(appended, oneByOne) << spacing;
    }
}

TEST(CodePage, DecodesATextAsItsBytesOneByOne) {
    for (const size_t spacing : {1, 2, 7, 16, 17, 40}) {
        std::string bytes;
        for (size_t index = 0; index < 200; ++index)
            bytes += index % spacing ? 'a' + index % 26 : "\xE9\x89\x81"[index % 3];
        std::wstring oneByOne;
        for (const char byte : bytes) oneByOne += AnsiCodePage().Decode(byte);
        EXPECT_EQ(AnsiCodePage().Decode(bytes), oneByOne) << spacing;
    }
}

TEST(CodePage, IsWesternUntilAnotherSingleBytePageIsSet) {
    // The Western page has no "č", so a question mark takes its place.
    EXPECT_EQ(AnsiCodePage().Encode(L"‰éč"), "\x89\xE9?");
    EXPECT_TRUE(AnsiCodePage().Holds(L'\u0081'));
    EXPECT_FALSE(AnsiCodePage().Holds(L'č'));
    // Code page 932 uses two bytes for some characters, so it is refused. A refused page leaves
    // the current one in place.
    EXPECT_FALSE(SetAnsiCodePage(932));
    EXPECT_FALSE(SetAnsiCodePage(1));
    // The page is shared by later calls of AnsiCodePage(), so this has to follow the Western
    // checks.
    ASSERT_TRUE(SetAnsiCodePage(1250));
    EXPECT_EQ(AnsiCodePage().Decode("\xE8"), L"č");
    EXPECT_TRUE(AnsiCodePage().Holds(L'č'));
}
