/*
 * Tests the tagged text form of a box, in which a four-digit type tag is followed directly by the
 * value. Texts are read and written again to show which forms survive unchanged and which are
 * normalised or become null. Further cases cover shared strings, nested boxes and the trip through
 * an XML attribute, where the tagged text is escaped as well.
 */
#include <gtest/gtest.h>

#include "data/values/tagged_attribute.h"
#include "foundation/text/base64.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_escaping.h"
#include "host/database/color.h"
#include "tests/support/thrown.h"

namespace TevGis::Data {
namespace {

CDataBox Read(std::wstring_view text) {
    // Starts with a list, so that unreadable text has to reset the box to null and cannot pass by
    // leaving it as it was.
    CDataBox box(CStringArray{L"earlier"});
    box.FromTaggedString(text);
    return box;
}

TEST(TaggedText, EveryKindIsWrittenAsItWasRead) {
    // Reals are padded to fourteen characters, but a longer number is written in full, directly
    // after its tag.
    for (const wchar_t* text : {
             L"0",
             L"5001    2.50000000",
             L"50015432109.87654321",
             L"5003-70000",
             L"5005",
             L"5005 a®b ",
             L"5009    1.00000000‰   -2.00000000‰    3.25000000",
             L"50102147483647",
             L"5023",
             L"5023a®b®",
             L"50280:255,128,1",
             L"50281:7",
             L"50282:",
             L"50283:",
             L"50284:",
             L"5029-9007199254740993",
             L"6000",
             L"6000    1.00000000‰    2.00000000‰    3.00000000®    4.00000000‰    5.00000000‰    6.00000000",
         }) {
        EXPECT_EQ(Read(text).ToTaggedString(), text);
    }
    EXPECT_EQ(Read(L"50280:255,128,1").GetColor().rgb(), 0xFF8001);
    // This value is one beyond 2 to the power of 53, so a detour through a double would change it.
    EXPECT_EQ(Read(L"5029-9007199254740993").GetInt64(), -9007199254740993);
    EXPECT_EQ(Read(L"50091‰2‰3").GetPoint(), AcGePoint3d(1, 2, 3));
}

TEST(TaggedText, ReadsLooseFormsAndLeavesOutWhatIsUnreadable) {
    // A point needs exactly three coordinates once empty pieces are dropped; two or four give
    // null. Tag 5001 accepts a decimal comma, whereas 8001 stops reading at it, so "2,5" becomes
    // 2. The tag must start at the first character, so a leading space or plus sign gives null.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L"0"},
        {L"500", L"0"},
        {L"4242x", L"0"},
        {L"50012,5", L"5001    2.50000000"},
        {L"80012,5", L"5001    2.00000000"},
        {L"5003abc", L"50030"},
        {L"50091‰2", L"0"},
        {L"50091‰2‰3‰4", L"0"},
        {L"50091,5‰‰2‰3", L"5009    1.50000000‰    2.00000000‰    3.00000000"},
        {L"80051,5‰2.5‰3", L"5009    1.00000000‰    2.50000000‰    3.00000000"},
        {L"5023a®®b", L"5023a®b®"},
        {L"60001‰2®4‰5‰6", L"6000    4.00000000‰    5.00000000‰    6.00000000"},
        {L"5028", L"50282:"},
        {L"50280:255,0", L"50282:"},
        {L"50289:1", L"50282:"},
        {L"7001", L"0"},
        {L"7001x®", L"0"},
        {L" 5005a", L"0"},
        {L"+5005", L"0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Read(text).ToTaggedString(), expected) << text;
}

TEST(TaggedText, ATextValueCanBeOneThatIsShared) {
    static const CString kShared = L"catalog item";
    const auto share = [](std::wstring_view text) -> const CString& {
        static CString other;
        // The assignment yields a reference to the static string, so the returned reference stays
        // valid, though the next unmatched text overwrites its contents.
        return text == kShared ? kShared : other = CString(text);
    };
    // Both sides are character pointers, so this compares addresses and proves that the box uses
    // the shared string's buffer.
    EXPECT_EQ(ReadTaggedValue(L"5005catalog item", share).GetString().GetString(), kShared.GetString());
    EXPECT_EQ(ReadTaggedValue(L"5005another", share).GetString(), L"another");
    EXPECT_EQ(ReadTaggedValue(L"5005", share).ToTaggedString(), L"5005");
    EXPECT_EQ(ReadTaggedValue(L"5001    2.50000000", share).GetDouble(), 2.5);
    EXPECT_TRUE(ReadTaggedValue(L"500", share).IsNull());
}

TEST(TaggedText, AListOfBoxesTakesTheValueOfItsFirst) {
    CString first;
    CString second;
    // Nested boxes are stored as Base64 of their own tagged texts, which keeps the separators
    // inside the second one from splitting the outer list.
    CDataBox list =
        Read(CString(L"7001®") + Base64EncodeText(first, L"50037") + L"®" + Base64EncodeText(second, L"5023a®b®"));
    list.SetBoxList(list.GetBoxList());
    EXPECT_EQ(list.ToTaggedString(), L"50037");
    ASSERT_EQ(list.GetBoxList().size(), 2u);
    EXPECT_EQ(list.GetBoxList()[1].GetString(), L"a;b");
}

TEST(TaggedText, OwnDecimalsApplyToAllButThePointForm) {
    CDataBox box(AcGePoint3d(1, 2, 2.5));
    box.SetDecimalPlaces(2);
    EXPECT_EQ(box.ToTaggedString(), L"5009      1.00‰      2.00‰      2.50");
    // The point form ignores the two decimals set on the box and writes eight; for a box that
    // holds no point it gives "0".
    EXPECT_EQ(box.PointToTaggedString(), L"5009    1.00000000‰    2.00000000‰    2.50000000");
    EXPECT_EQ(CDataBox(1.0).PointToTaggedString(), L"0");
}

TEST(TaggedText, APointIsReadAsABoxOfItAnswers) {
    for (const wchar_t* text : {L"50091‰2‰3", L"5009    1.00000000‰   -2.00000000‰    3.25000000", L"50091,5‰‰2‰3",
                                L"80051,5‰2.5‰3", L"5009&#49;‰2‰3", L"50091‰2", L"5001    2.50000000", L"0", L""}) {
        const CString raw = EncodeXmlValue(text);
        const CDataBox box = ReadTaggedValue(raw);
        if (box.GetType() == kPointKind && !box.IsNull()) {
            EXPECT_EQ(ReadTaggedPoint(raw), box.GetPoint()) << text;
        } else {
            EXPECT_EQ(ThrownBy([&] { ReadTaggedPoint(raw); }), ThrownBy([&] { box.GetPoint(); })) << text;
            // Equal messages alone would also match if neither call threw, so this makes sure that
            // the box really refuses.
            EXPECT_NE(ThrownBy([&] { box.GetPoint(); }), L"") << text;
        }
    }
}

TEST(TaggedText, SurvivesAnXmlAttribute) {
    const CDataBox list(CStringArray{L"a<\"b", L"é=1"});
    const CString encoded = EncodeTaggedValue(list);
    // Characters outside ASCII are written as their UTF-8 bytes in hexadecimal, so é becomes
    // =C3=A9. The equals sign itself becomes =3D, which keeps it distinct from the start of such a
    // code.
    EXPECT_EQ(encoded, L"5023a&lt;&quot;b=C2=AE=C3=A9=3D1=C2=AE");
    const CXmlDocument xml(CString(L"<p v=\"") + encoded + L"\"/>");
    EXPECT_EQ(ReadTaggedAttribute(xml.Root(), L"v").GetStringArrayRef(), list.GetStringArrayRef());
    EXPECT_TRUE(ReadTaggedAttribute(xml.Root(), L"absent").IsNull());
}

}  // namespace
}  // namespace TevGis::Data
