/*
 * Drives an XML document through parsing, walking, editing and files. Parsing keeps what it can of
 * damaged text and reports the first error, so many tests check the message and the resulting tree
 * together. The document is reached either through its cursor, which has a parent, an element and
 * a child position, or through XmlElement values that lead on to children and siblings. Edits are
 * checked by comparing the whole text, files by reading them back from a temporary folder.
 */
#include "foundation/xml/xml_document.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "foundation/xml/xml_file.h"
#include "host/os/format.h"
#include "host/os/unicode.h"
#include "tests/support/temp_folder.h"

namespace {

CString Repeated(std::wstring_view piece, int count) {
    CString text;
    while (count-- > 0) text += piece;
    return text;
}

// The names of the element's children, each followed by its own in brackets.
CString Outline(XmlElement first) {
    // Goes down by recursion and along the siblings by the loop, until an element tests false. Its
    // depth is that of the tree, so it does not suit the very deep documents below.
    CString outline;
    for (XmlElement element = first; element; element = element.NextSibling()) {
        outline += CString(element.Name()) + L"(" + Outline(element.Child()) + L")";
    }
    return outline;
}

// What an operation answered, and what it left.
CString Said(bool answer, const CString& what) {
    return (answer ? L"yes " : L"no ") + what;
}

TEST(XmlDocument, ReportsTheFirstErrorAndKeepsWhatItFound) {
    // An element that is never closed is kept without children, and what followed it moves up
    // beside it. With a, b, c, d, e and f opened in turn, and b and d left open when a ends, a
    // gets the children b, c, d and e. The message names d, the innermost of the open ones.
    const struct {
        const wchar_t* text;
        const wchar_t* message;
        const wchar_t* outline;
    } cases[] = {
        {L"<a/>", L"", L"a()"},
        {L"\uFEFF<?xml v='1'?><!--c--><a b='>' c=\"'\"><![CDATA[<b>]]><!--></a >\n", L"", L"a()"},
        {L"<!DOCTYPE a [<!ENTITY e 'x>'><!-- > --><?p >?>]><a b=x />", L"", L"a()"},
        {L"", L"Empty document", L""},
        {L"text <!--", L"No root element", L""},
        {L"<a/></x><b/>", L"Root element has sibling", L"a()b()"},
        {L"<a b=x/>", L"Element 'a' at offset 0 not ended", L"a()"},
        {L"<a></b></a>", L"No start tag for end tag 'b' at offset 3", L"a()"},
        {L"<a><b></a>", L"End tag 'a' at offset 7 does not match start tag 'b' at offset 3", L"a(b())"},
        {L"<a><b><c/><d><e><f/></e></a>", L"End tag 'a' at offset 25 does not match start tag 'd' at offset 10",
         L"a(b()c()d()e(f()))"},
        {L"<ab></a></ab>", L"No start tag for end tag 'a' at offset 4", L"ab()"},
        {L"<r><a0/><a[1]></x><aa><b></b></b><c></a><d/></a></aa></r>", L"No start tag for end tag 'x' at offset 14",
         L"r(a0()a[1](aa()b()c())d())"},
        {L"< x='>'><a/>", L"Incorrect tag name character at offset 0", L"a()"},
        {L"<a><<b/></a>", L"Incorrect tag name character at offset 3", L"a(b())"},
        {L"<a><!x></a>", L"Incorrect ! tag at offset 3", L"a()"},
        {L"<a><!-x></a>", L"Incorrect comment tag at offset 3", L"a()"},
        {L"<a><![x></a>", L"Incorrect tag at offset 3", L"a()"},
        {L"<!DOCTYPE a [<!--c--><!x>]><a/>", L"Incorrect ! tag at offset 20", L"a()"},
        {L"<a><b c='>", L"Element tag at offset 3 unterminated", L"a()"},
        {L"<a></a", L"Element end tag at offset 3 unterminated", L"a()"},
        {L"<a><![CDATA[]>", L"CDATA Section at offset 3 unterminated", L"a()"},
        {L"<a><?p >", L"Processing instruction at offset 3 unterminated", L"a()"},
        {L"<a><!-- ->", L"Comment at offset 3 unterminated", L"a()"},
        {L"<a/><!DOCTYPE [<!--", L"Doctype at offset 4 unterminated", L"a()"},
        {L"<a/><!", L"tag at offset 4 unterminated", L"a()"},
        {L"<a/>< x", L"tag at offset 4 unterminated", L"a()"},
    };
    // One document serves all cases, so each parse must also clear the tree and the message of the
    // one before.
    CXmlDocument xml;
    for (const auto& [text, message, outline] : cases) {
        SCOPED_TRACE(ToUtf8(text));
        // The answer is true exactly when there is no message.
        EXPECT_EQ(xml.SetDocumentText(text), *message == 0);
        EXPECT_EQ(xml.GetResultText(), message);
        EXPECT_EQ(Outline(xml.Root()), outline);
    }
}

TEST(XmlDocument, ReadsVeryLongTags) {
    // About four million characters, to take a single tag far beyond any small buffer.
    const CString value = Repeated(L"v", 1 << 22);
    const CXmlDocument xml(L"<r><a b='" + value + L"' c='1'>data</a" + Repeated(L" ", 1 << 10) + L"><z/></r>");
    const XmlElement a = xml.Root().Child();
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both long texts on a failure.
    EXPECT_TRUE(a.Raw(L"b") == value);
    EXPECT_EQ(a.Int(L"c"), 1);
    EXPECT_EQ(CString(a.Content()), L"data");
    EXPECT_TRUE(a.NextSibling(L"z"));
}

TEST(XmlDocument, ReadsAndEditsVeryDeepNesting) {
    // One stack frame per level could exhaust the stack at this depth, so the test walks with the
    // cursor, and parsing and removing must cope as well.
    constexpr int kDepth = 300'000;
    CXmlDocument xml(Repeated(L"<a>", kDepth) + Repeated(L"</a>", kDepth));
    int depth = 0;
    while (xml.FindElement() && xml.EnterElement()) ++depth;
    EXPECT_EQ(depth, kDepth);
    while (depth-- > 2) xml.LeaveElement();
    // The loop left kDepth - 2 levels and this leaves one more, so the cursor stands on the second
    // element. Removing it takes the 299,998 elements inside it along.
    xml.LeaveElement();
    EXPECT_TRUE(xml.RemoveElement());
    EXPECT_EQ(xml.GetDocumentText(), L"<a></a>");

    // With no end tag at all, no element gets children, so they lie side by side at the top and
    // FindElement reaches them one after another.
    EXPECT_FALSE(xml.SetDocumentText(Repeated(L"<a>", kDepth)));
    int siblings = 0;
    while (xml.FindElement()) ++siblings;
    EXPECT_EQ(siblings, kDepth);
}

TEST(XmlDocument, PassesOverAFloodOfStrayEndTags) {
    constexpr int kCount = 100'000;
    const CString strays = Repeated(L"</b>", kCount);
    // Either 100,000 open elements or one name of 100,000 characters. Comparing each stray end tag
    // with all of that would take ten thousand million steps.
    for (const CString& open : {Repeated(L"<a>", kCount), L"<" + Repeated(L"a", kCount) + L">"}) {
        // The upper-case end tag closes r just because case is ignored. The stray tags and the
        // unclosed elements must not keep z from being a child of r.
        const CXmlDocument xml(L"<r>" + open + strays + L"<z/></R>", CXmlDocument::kIgnoreCase);
        EXPECT_FALSE(xml.IsWellFormed());
        EXPECT_TRUE(xml.Root(L"r").Child(L"z"));
    }
}

TEST(XmlDocument, MatchesWholeNames) {
    const CXmlDocument xml(L"<item A='1'/>");
    // A name to look for ends at a bracket or slash, so item[2] and item/x match item, and the
    // empty name matches any element.
    for (const wchar_t* name : {L"item", L"item[2]", L"item/x", L""}) EXPECT_TRUE(xml.Root(name));
    // One differs in case, one is longer and one is shorter; a comparison of beginnings would let
    // the last two through.
    for (const wchar_t* name : {L"Item", L"items", L"ite"}) EXPECT_FALSE(xml.Root(name));
    // The attribute is A, so a is missing here, and a missing number reads as 0.
    EXPECT_EQ(xml.Root().Int(L"a"), 0);

    const CXmlDocument anyCase(L"<item A='1'></ITEM>", CXmlDocument::kIgnoreCase);
    EXPECT_TRUE(anyCase.IsWellFormed());
    EXPECT_EQ(anyCase.Root(L"Item").Int(L"a"), 1);
}

TEST(XmlDocument, MovesItsCursor) {
    CXmlDocument xml(L"<r><x n='1'><y/></x><z/><x n='2'/></r>");
    CString text;
    // No element has been found yet, so there is nothing to enter and nothing to leave.
    EXPECT_FALSE(xml.EnterElement() || xml.LeaveElement());
    // The second search goes on from the first hit, which gives the second x. With no element
    // chosen, the children searched are those of the root.
    ASSERT_TRUE(xml.FindChildElement(L"x") && xml.FindChildElement(L"x"));
    EXPECT_EQ(xml.GetElementPath(text, xml.GetChildPosition()), L"/r/x[2]");
    // The search runs forward from the second x, and z lies before it. The miss leaves the child
    // position as it was, which the next step relies on.
    EXPECT_FALSE(xml.FindChildElement(L"z"));

    // Entering moves the positions one level down: the element r becomes the parent and the child,
    // the second x, becomes the element.
    ASSERT_TRUE(xml.EnterElement());
    EXPECT_EQ(xml.Current().Int(L"n"), 2);
    ASSERT_TRUE(xml.EnterElement());
    EXPECT_FALSE(xml.FindChildElement()) << "an empty parent must not lead back to the root";
    ASSERT_TRUE(xml.LeaveElement() && xml.LeaveElement());

    xml.ResetChildPosition();
    // The child position was cleared, so entering leaves no element chosen. The search then takes
    // the first x under r and finds y in it.
    ASSERT_TRUE(xml.EnterElement() && xml.FindChildElement());
    EXPECT_EQ(xml.GetElementPath(text, xml.GetChildPosition()), L"/r/x/y");
}

// Each operation that takes a name or a text is given null, on a fresh document. Null matches any element and names no
// attribute or saved position; everywhere else it is the empty text, which then answers the same.
TEST(XmlDocument, TakesNullForAnyElementNoAttributeOrTheEmptyText) {
    // The first attribute has an empty name, so looking for the empty text finds something where
    // null must not.
    const CString source = L"<r><x ''='unnamed' n='1'/><y/></r>";
    const TempFolder folder;
    // The expected message is the system's own text for a missing file, so it is taken from the
    // system and not written out.
    const CString missing = FromUtf8(std::strerror(ENOENT));
    const auto edited = [](CXmlDocument& xml, bool answer) { return Said(answer, xml.GetDocumentText()); };
    // Makes the root the current element and returns its position, which also serves as a true
    // value in the chains below.
    const auto onRoot = [](CXmlDocument& xml) {
        EXPECT_TRUE(xml.FindElement(L"r"));
        return xml.GetElementPosition();
    };
    // Without line breaks, the expected text differs from the source just by the edit itself.
    constexpr uint32_t kInside = CXmlDocument::kAsChild | CXmlDocument::kNoLineBreaks;
    CString text;

    const struct {
        const char* operation;
        std::function<CString(CXmlDocument&, const wchar_t*)> call;
        CString answer;
        // False where null and the empty text lead to different answers; those cases are not
        // repeated with the empty text.
        bool isEmptyText = true;
    } cases[] = {
        {"FindElementFrom",
         [&](auto& xml, auto name) { return xml.GetTagNameAt(text, xml.FindElementFrom(0, 0, name)); }, L"r"},
        {"Root", [](auto& xml, auto name) { return CString(xml.Root(name).Name()); }, L"r"},
        {"FindElement, FindChildElement",
         [&](auto& xml, auto name) {
             bool found = xml.FindElement(name) && xml.FindChildElement(name) && xml.FindChildElement(name);
             // The fourth search has to fail after r, x and y, and the path still names y because
             // a miss does not move the child position.
             found = found && !xml.FindChildElement(name);
             return Said(found, xml.GetElementPath(text, xml.GetChildPosition()));
         },
         L"yes /r/y"},
        {"Child, NextSibling, Children",
         [](auto& xml, auto name) {
             const XmlElement x = xml.Root().Child(name);
             int count = 0;
             for (const XmlElement child : xml.Root().Children(name)) count += child ? 1 : 0;
             return CString(x.Name()) + x.NextSibling(name).Name() + FormatText(L"%d", count);
         },
         L"xy2"},
        {"GetAttributeAt",
         [&](auto& xml, auto name) {
             // Filled beforehand, so the test notices if a missing attribute leaves the caller's
             // text unchanged.
             text = L"old";
             EXPECT_TRUE(xml.FindChildElement(L"x"));
             return xml.GetAttributeAt(text, xml.GetChildPosition(), name);
         },
         L"", false},
        {"Raw, Attribute, Text, Int, Real",
         [](auto& xml, auto name) {
             const XmlElement x = xml.Root().Child();
             // The buffer starts with old text, which must not show up in the answers for a
             // missing attribute.
             CString buffer = L"old";
             return CString(x.Raw(name)) + L"|" + x.Attribute(name) + L"|" + x.Attribute(name, buffer) + L"|" +
                    x.Text(name) + L"|" + x.Text(name, buffer) + FormatText(L"|%d|%g", x.Int(name), x.Real(name));
         },
         L"|||||0|0", false},
        {"SavePosition, RestorePosition",
         [&](auto& xml, auto name) { return Said(xml.SavePosition(name) || xml.RestorePosition(name), L""); }, L"no ",
         false},
        {"constructor", [](auto&, auto value) { return CXmlDocument(value).GetResultText(); }, L"Empty document"},
        {"SetDocumentText", [](auto& xml, auto value) { return Said(xml.SetDocumentText(value), xml.GetResultText()); },
         L"no Empty document"},
        {"DecodeTextFromDocument", [](auto&, auto value) { return CXmlDocument::DecodeTextFromDocument(value); }, L""},
        {"EscapeText", [](auto&, auto value) { return CXmlDocument::EscapeText(value, CXmlDocument::kEscapeQuotes); },
         L""},
        {"GetCDataSection", [](auto&, auto value) { return CXmlDocument::GetCDataSection(value); }, L"<![CDATA[]]>"},
        {"AddElement's name",
         [&](auto& xml, auto name) { return edited(xml, onRoot(xml) && xml.AddElement(name, {}, kInside)); },
         L"no <r><x ''='unnamed' n='1'/><y/></r>"},
        {"AddElement's data",
         [&](auto& xml, auto data) { return edited(xml, onRoot(xml) && xml.AddElement(L"d", data, kInside)); },
         L"yes <r><x ''='unnamed' n='1'/><y/><d/></r>"},
        {"AddElementInt",
         [&](auto& xml, auto name) { return edited(xml, onRoot(xml) && xml.AddElementInt(name, 7, kInside)); },
         L"no <r><x ''='unnamed' n='1'/><y/></r>"},
        {"AddNode",
         [&](auto& xml, auto value) {
             // The comment lands behind the root and not inside it, although kInside is passed.
             return edited(xml, onRoot(xml) && xml.AddNode(CXmlDocument::kCommentNode, value, kInside));
         },
         L"yes <r><x ''='unnamed' n='1'/><y/></r><!---->"},
        {"AddSubDocument",
         [&](auto& xml, auto markup) { return edited(xml, onRoot(xml) && xml.AddSubDocument(markup, kInside)); },
         L"no <r><x ''='unnamed' n='1'/><y/></r>"},
        {"SetAttributeAt's name",
         [&](auto& xml, auto name) { return edited(xml, xml.SetAttributeAt(onRoot(xml), name, L"v")); },
         L"no <r><x ''='unnamed' n='1'/><y/></r>"},
        {"SetAttributeAt's value",
         [&](auto& xml, auto value) { return edited(xml, xml.SetAttributeAt(onRoot(xml), L"n", value)); },
         L"yes <r n=\"\"><x ''='unnamed' n='1'/><y/></r>"},
        {"SetAttributeIntAt",
         [&](auto& xml, auto name) { return edited(xml, xml.SetAttributeIntAt(onRoot(xml), name, 3)); },
         L"no <r><x ''='unnamed' n='1'/><y/></r>"},
        {"SetElementDataAt",
         [&](auto& xml, auto value) {
             // Setting empty data rewrites y with a start and an end tag in place of the short
             // form.
             return edited(xml, xml.SetElementDataAt(xml.Root().Child(L"y").Position(), value));
         },
         L"yes <r><x ''='unnamed' n='1'/><y></y></r>"},
        {"SetElementContent",
         [&](auto& xml, auto markup) { return edited(xml, onRoot(xml) && xml.SetElementContent(markup)); },
         L"yes <r></r>"},
        {"LoadFile", [](auto& xml, auto path) { return Said(xml.LoadFile(path), xml.GetResultText()); },
         L"no " + missing},
        {"SaveFile", [](auto& xml, auto path) { return Said(xml.SaveFile(path), xml.GetResultText()); },
         L"no " + missing},
        {"ReadTextFile",
         [](auto&, auto path) {
             // A failed read leaves this text as it was and puts the reason into result.
             CString read = L"old";
             CString result;
             const bool isRead = CXmlDocument::ReadTextFile(path, read, result);
             return Said(isRead, read + L"|" + result);
         },
         L"no old|" + missing},
        {"WriteTextFile's text",
         [&](auto&, auto value) {
             CString result;
             // Writing null still succeeds and leaves a file of 0 bytes.
             const bool isWritten = CXmlDocument::WriteTextFile(folder.Path("out.xml"), value, result);
             return Said(isWritten, result) + FormatText(L"|%d", folder.Read("out.xml").size());
         },
         L"yes 0 wide chars to 0 bytes|0"},
    };
    for (const auto& [operation, call, answer, isEmptyText] : cases) {
        SCOPED_TRACE(operation);
        // Calls may edit the text or move the cursor, so each gets a document of its own,
        // including the repetition with the empty text.
        CXmlDocument xml(source);
        EXPECT_EQ(call(xml, nullptr), answer);
        if (!isEmptyText) continue;
        CXmlDocument same(source);
        EXPECT_EQ(call(same, L""), answer) << "as the empty text";
    }

    // What null does not find, the empty text does.
    CXmlDocument xml(source);
    ASSERT_TRUE(xml.FindChildElement(L"x"));
    EXPECT_EQ(xml.GetAttributeAt(text, xml.GetChildPosition(), L""), L"unnamed");
    EXPECT_EQ(xml.Root().Child().Raw(L""), L"unnamed");
    EXPECT_TRUE(xml.SavePosition(L"") && xml.RestorePosition(L""));
}

TEST(XmlDocument, RestoresNamedPositionsUntilTheNextParse) {
    CXmlDocument xml(L"<r><x><y/></x></r>");
    // Collects the three positions, so that restoring can be compared as a whole.
    const auto cursor = [&] {
        return std::tuple(xml.GetParentPosition(), xml.GetElementPosition(), xml.GetChildPosition());
    };
    ASSERT_TRUE(xml.FindElement() && xml.EnterElement() && xml.SavePosition(L"ab"));
    const auto parent = cursor();
    // The names ab and ba have the same letters and must still be kept apart.
    ASSERT_TRUE(xml.FindElement() && xml.SavePosition(L"ba"));
    const auto element = cursor();
    ASSERT_TRUE(xml.FindChildElement() && xml.SavePosition(L"child"));
    const auto child = cursor();

    // Saved positions have to survive both copying and assigning.
    xml = CXmlDocument(xml);
    // Restored in another order than saved, so a restore must not use up or disturb the other
    // names.
    for (const auto& [name, expected] : {std::pair(L"ab", parent), {L"child", child}, {L"ba", element}}) {
        EXPECT_TRUE(xml.RestorePosition(name));
        EXPECT_EQ(cursor(), expected);
    }
    EXPECT_FALSE(xml.SavePosition(nullptr) || xml.RestorePosition(nullptr));
    // Even parsing the same text again drops the saved names, since positions belong to one parse.
    xml.SetDocumentText(xml.GetDocumentText());
    EXPECT_FALSE(xml.RestorePosition(L"ab"));
}

TEST(XmlDocument, ReadsAttributesInEveryForm) {
    // Covers quoted, spaced, unquoted, bare and empty values. The attribute f belongs to the child
    // and a is the element's own name, so looking for either gives empty text.
    CXmlDocument xml(L"<a b='1 &lt; 2' d = \"b\" g=y/z e t='&amp;lt;=3D' n='&#49;2.5' last=><c f='no'/></a>");
    ASSERT_TRUE(xml.FindElement());
    CString text;
    for (const auto& [name, value] : {std::pair(L"b", L"1 < 2"),
                                      {L"d", L"b"},
                                      {L"g", L"y/z"},
                                      {L"e", L"e"},
                                      {L"t", L"&lt;=3D"},
                                      {L"last", L""},
                                      {L"f", L""},
                                      {L"a", L""}}) {
        EXPECT_EQ(xml.GetAttributeAt(text, xml.GetElementPosition(), name), value) << ToUtf8(name);
    }
    // Counted from 0 in the order of the text: b, d, g, e. The seven attributes end at 6, so 7
    // gives empty text.
    EXPECT_EQ(xml.GetAttributeName(text, 3), L"e");
    EXPECT_EQ(xml.GetAttributeName(text, 7), L"");
    // Text decodes once more than GetAttributeAt does: the entity left by the first decoding
    // becomes a less-than sign, and =3D becomes an equals sign.
    EXPECT_EQ(xml.Current().Text(L"t"), L"<=");
    EXPECT_EQ(xml.Current().Real(L"n"), 12.5);
    // A missing child is an empty element that can still be asked for children and text, so chains
    // need no check in between.
    EXPECT_EQ(xml.Current().Child(L"none").Child().Text(L"b"), L"");
}

// One walk finds what a walk for each name finds: the first of a name, a bare name as its own value, nothing missing.
TEST(XmlDocument, ReadsSeveralAttributesInOneWalkAsOneByOne) {
    // The name b comes twice, and both places must be filled; d and D tell whether case counts.
    constexpr std::wstring_view kNames[] = {L"b", L"D", L"g", L"e", L"t", L"last", L"missing", L"b"};
    for (const uint32_t flags : {0u, CXmlDocument::kIgnoreCase}) {
        const CXmlDocument xml(L"<r><a b='1' d = \"b\" D='2' g=y/z e t='&amp;lt;=3D' b='3' last=/><a/><a b/></r>",
                               flags);
        // An element with many attributes, one with none, one with a bare name and one that does
        // not exist.
        for (const XmlElement element : {xml.Root().Child(), xml.Root().Child().NextSibling(),
                                         xml.Root().Child().NextSibling().NextSibling(), xml.Root().Child(L"none")}) {
            std::wstring_view values[std::size(kNames)];
            element.Raw(kNames, values);
            for (size_t index = 0; index < std::size(kNames); ++index) {
                EXPECT_EQ(values[index], element.Raw(kNames[index])) << flags << ToUtf8(kNames[index]);
            }
        }
        std::wstring_view values[std::size(kNames)];
        xml.Root().Child().Raw(kNames, values);
        // When case is ignored, D already matches d, which comes first and has the value b.
        // Otherwise it finds D itself, with 2.
        EXPECT_EQ(values[1], flags ? L"b" : L"2");
        EXPECT_EQ(values[3], L"e");
        // The first b of the element counts, 1 and not 3, and it also fills the second place
        // asking for it.
        EXPECT_EQ(values[7], L"1");
    }
}

TEST(XmlDocument, CutsOutMarkupContentAndData) {
    CXmlDocument xml(L"<r><a/>\n  <b>a &gt; b</b> x<c>1<!--no--> <![CDATA[&lt;]]>&lt;</c></r>");
    const XmlElement a = xml.Root().Child();
    const XmlElement b = a.NextSibling();
    CString text;
    // The white space up to the next tag belongs to the markup of a. After b comes a space and
    // then an x, so nothing is added there.
    EXPECT_EQ(xml.GetElementMarkupAt(text, a.Position()), L"<a/>\n  ");
    EXPECT_EQ(xml.GetElementMarkupAt(text, b.Position()), L"<b>a &gt; b</b>");
    EXPECT_EQ(xml.GetElementContentAt(text, b.Position()), L"a &gt; b");
    EXPECT_EQ(xml.GetDataAt(text, b.Position()), L"a > b");
    // Text pieces are joined and decoded, the CDATA part is taken as it stands, and the comment
    // and the blank after it drop out.
    EXPECT_EQ(xml.GetDataAt(text, b.NextSibling().Position()), L"1&lt;<");
    // The root has child elements, so it has no data of its own.
    EXPECT_EQ(xml.GetDataAt(text, xml.Root().Position()), L"");
    // Position 0 stands for no element.
    EXPECT_EQ(xml.GetElementMarkupAt(text, 0), L"");
}

TEST(XmlDocument, WalksNodesOfEveryKind) {
    CXmlDocument xml(L"<r><?p v='1'?><!DOCTYPE d><!--c--> <e>in</e>a > &lt;<![CDATA[x]]></lone><1></r><!--out-->");
    ASSERT_TRUE(xml.FindElement() && xml.EnterElement() && xml.SavePosition(L"start"));
    // White space alone is type 4 and other text is type 2. A bare greater-than sign ends a text
    // node, so the text behind e comes as two nodes.
    const struct {
        int type;
        const wchar_t* name;
        const wchar_t* data;
    } nodes[] = {
        {16, L"p", L"p v='1'"},  {64, L"d", L"<!DOCTYPE d>"}, {32, L"#comment", L"c"}, {4, L"#text", L" "},
        {1, L"e", L"in"},        {2, L"#text", L"a >"},       {2, L"#text", L" <"},    {8, L"#cdata-section", L"x"},
        {128, L"lone", L"lone"}, {32768, L"", L"<1>"}};
    CString text;
    for (const auto& [type, name, data] : nodes) {
        EXPECT_EQ(xml.FindNode(), type);
        EXPECT_EQ(xml.GetNodeName(text), name);
        EXPECT_EQ(xml.GetDataAt(text, xml.GetElementPosition()), data);
        // Of these nodes just the processing instruction has an attribute v.
        EXPECT_EQ(xml.GetAttributeAt(text, xml.GetElementPosition(), L"v"), type == 16 ? L"1" : L"");
    }
    // The walk ends with the parent r, so the comment behind it is not reached.
    EXPECT_EQ(xml.FindNode(), 0);

    xml.RestorePosition(L"start");
    // A type as argument makes the walk pass over other nodes, including the white space node.
    EXPECT_EQ(xml.FindNode(CXmlDocument::kTextNode), CXmlDocument::kTextNode);
    EXPECT_EQ(xml.GetDataAt(text, xml.GetElementPosition()), L"a >");
    // The cursor stands on a text node, which cannot be entered.
    EXPECT_FALSE(xml.EnterElement());
}

TEST(XmlFile, LoadsAndSavesUtf8WithAReport) {
    const TempFolder folder;
    CXmlDocument xml;
    EXPECT_FALSE(xml.LoadFile(folder.Write("empty.xml", "")));
    // The conversion itself succeeded, so its report comes first and the parse error follows.
    EXPECT_EQ(xml.GetResultText(), L"0 bytes to 0 wide chars, Empty document");
    EXPECT_TRUE(xml.LoadFile(folder.Write("in.xml", "<a>\xC3\xA9</a>")));
    // The accented letter takes two bytes but one wide character: 3 + 2 + 4 = 9 bytes against 3 +
    // 1 + 4 = 8 characters.
    EXPECT_EQ(xml.GetResultText(), L"9 bytes to 8 wide chars");

    EXPECT_FALSE(xml.LoadFile(folder.Path("missing.xml")));
    EXPECT_EQ(ToUtf8(xml.GetResultText()), std::strerror(ENOENT));
    // The failed load before this kept the document, so the text from in.xml can still be saved.
    EXPECT_TRUE(xml.SaveFile(folder.Path("out.xml")));
    EXPECT_EQ(xml.GetResultText(), L"8 wide chars to 9 bytes");
    EXPECT_EQ(folder.Read("out.xml"), folder.Read("in.xml"));
}

TEST(XmlFile, FailedSaveLeavesTheOldFile) {
    const TempFolder folder;
    const CString path = folder.Write("kept.xml", "<old/>");
    // Text that is not well-formed is refused, and the last check also shows that this call left
    // the file alone.
    EXPECT_FALSE(WriteXmlFile(path, L"<unclosed>"));

    // A limit on file sizes fails the write halfway, as a full disk would.
    CXmlDocument xml(L"<a>" + Repeated(L"x", 100) + L"</a>");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The text has 3 + 100 + 4 = 107 bytes, so a limit of 10 stops it partway. The hard limit is
    // kept, as the soft one could not be raised again otherwise.
    const rlimit small{10, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool isSaved = xml.SaveFile(path);
    // The limit holds for the whole process, so it is lifted before the checks, whose output could
    // go to a file too.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(isSaved);
    EXPECT_EQ(ToUtf8(xml.GetResultText()), std::strerror(EFBIG));
    EXPECT_EQ(ReadXmlFile(path, [](const CString& text) { return text == L"<old/>"; }), 1);
}

}  // namespace
