/*
 * Checks how free text is stored in XML and read back. A character becomes its byte in the current
 * ANSI code page, and a byte above ASCII is stored as =XX escapes of that value's UTF-8 form,
 * beside the usual references. Decoding also has to cope with damaged input, while attribute keys
 * use a plainer escaping.
 */
#include "foundation/xml/xml_escaping.h"

#include <gtest/gtest.h>

#include "foundation/xml/xml_document.h"
#include "host/os/code_page.h"

namespace {

using Case = std::pair<const wchar_t*, const wchar_t*>;

TEST(XmlEscaping, EncodesAndDecodesFreeText) {
    // é is byte E9, and UTF-8 writes the value E9 as C3 A9. € is byte 80 in the code page, so it
    // becomes C2 80 and not the UTF-8 form of U+20AC. &x-1; has the shape of a reference and stays
    // as it is.
    for (const auto& [text, stored] : {Case(L"", L""),
                                       {L"plain", L"plain"},
                                       {L"a=b<c", L"a=3Db&lt;c"},
                                       {L">'\"", L"&gt;&apos;&quot;"},
                                       {L"& &; &1; &x", L"&amp; &amp;; &amp;1; &amp;x"},
                                       {L"&x-1;", L"&x-1;"},
                                       {L"\u00E9\u20AC", L"=C3=A9=C2=80"}}) {
        EXPECT_EQ(EncodeXmlValue(text), stored);
        EXPECT_EQ(DecodeXmlValue(stored), text);
    }
    EXPECT_EQ(EncodeXmlValue(L"&amp;&#233;\u4E2D"), L"&amp;&#233;?");
}

TEST(XmlEscaping, DecodesWhatOtherWritersLeft) {
    // 65601 is 65536 + 65 and reads as A. =EF=BF=A9 is U+FFE9, of which the low byte E9 remains.
    // References are resolved before = escapes, so &#61;41 turns into =41 and then into A.
    for (const auto& [stored, text] : {Case(L"&#65;&#x41;&#x6a;&#65601;", L"AAjA"),
                                       {L"&#X41;&#0;&nbsp;&#00000065;&lt", L"&#X41;&#0;&nbsp;&#00000065;&lt"},
                                       {L"&amp;lt;", L"&lt;"},
                                       {L"&#61;41", L"A"},
                                       {L"=EF=BF=A9=EF=BE=A9", L"\u00E9\u00A9"},
                                       {L"=F0=80=C3=A9=F8=80=80=C3=A9=FC=80=80=80=C3=A9", L"\u00E9\u00E9\u00E9"},
                                       {L"abc=4", L"abc"},
                                       {L"a=C3=A", L"a"},
                                       {L"=7F=BF=FE", L"7FBFFE"},
                                       {L"=3d", L"0"},
                                       {L"a=00b", L"a"},
                                       {L"=C3", L""},
                                       {L"=C3=A9=", L"\u00E9"},
                                       {L"\u00E9\u4E2D", L"\u00E9?"}}) {
        EXPECT_EQ(DecodeXmlValue(stored), text);
    }
}

TEST(XmlEscaping, TellsWhatNeedsDecodingWhereverItStands) {
    EXPECT_FALSE(NeedsXmlDecoding(L""));
    EXPECT_FALSE(NeedsXmlDecoding(std::wstring(40, L'x') + L"<>'\"~\x7F"));
    // The places lie at the ends of the text and around multiples of 16, where a search in blocks
    // could miss one.
    for (const size_t place : {0, 1, 15, 16, 17, 31, 32, 40}) {
        for (const wchar_t character : {L'&', L'=', L'\x80', L'\u4E2D', static_cast<wchar_t>(-1)}) {
            std::wstring text(41, L'x');
            text[place] = character;
            EXPECT_TRUE(NeedsXmlDecoding(text)) << place << ' ' << static_cast<int>(character);
        }
    }
}

TEST(XmlEscaping, FollowsTheAnsiCodePage) {
    ASSERT_TRUE(SetAnsiCodePage(1250));
    EXPECT_EQ(EncodeXmlValue(L"\u010D"), L"=C3=A8");
    // The page is a shared setting, so this also keeps 1250 from later tests. Byte E8 is č in 1250
    // and è in 1252.
    SetAnsiCodePage(1252);
    EXPECT_EQ(DecodeXmlValue(L"=C3=A8"), L"\u00E8");
}

TEST(XmlEscaping, KeysReadBackAsTheyWere) {
    const CString key = L"\"<&amp;>'=\u4E2D";
    // Unlike EncodeXmlValue, this also escapes the & of an existing &amp;, or the key would read
    // back with a bare & in its place.
    EXPECT_EQ(EscapeXmlAttribute(key), L"&quot;&lt;&amp;amp;>'=\u4E2D");
    const CXmlDocument xml(L"<a k=\"" + EscapeXmlAttribute(key) + L"\"/>");
    EXPECT_EQ(xml.Root().Attribute(L"k"), key);
}

}  // namespace
