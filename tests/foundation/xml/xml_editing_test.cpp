/*
 * Checks the editing of an XML document that is held as text with a cursor in it. Fixed cases
 * compare the exact text after an edit, and others look at refusals, removals and broken markup.
 * Names are written, then read back by pugixml and by the document's own reader. Finally, seeded
 * random edits run on one document, and after each edit a transcript of what navigation shows must
 * equal that of a document parsed anew from the same text.
 */
#include <functional>
#include <random>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/xml/xml_document.h"
#include "host/os/format.h"
#include "host/os/unicode.h"

namespace {

using Xml = CXmlDocument;

// Everything that navigation shows below the cursor's parent.
CString Transcript(Xml& xml) {
    // Walks the nodes after the cursor and calls itself for the content of each element, so the
    // braces in the result mirror the nesting. The cursor ends up elsewhere: a caller that still
    // needs its place must pass a copy.
    CString transcript;
    CString text;
    while (const int type = xml.FindNode()) {
        const int element = xml.GetElementPosition();
        AppendFormat(transcript, L"%d|%s|", type, xml.GetNodeName(text));
        AppendFormat(transcript, L"%s|", xml.GetDataAt(text, element));
        AppendFormat(transcript, L"%s|", xml.GetAttributeAt(text, element, L"k"));
        if (type != Xml::kElementNode) continue;
        AppendFormat(transcript, L"%s|%s|%s", xml.GetElementPath(text, element), xml.Current().Markup(),
                     xml.Current().Content());
        xml.EnterElement();
        transcript += L"{" + Transcript(xml) + L"}";
        xml.LeaveElement();
    }
    return transcript;
}

// Takes the document by value, so the walk moves the cursor of a copy and the next random edit
// starts from where the last one left off. The position "top" must have been saved before.
CString TranscriptFromTheTop(Xml xml) {
    xml.RestorePosition(L"top");
    return Transcript(xml);
}

TEST(XmlEditing, WritesTheExpectedText) {
    const auto inside = [](Xml& xml) { return xml.EnterElement() && xml.FindNode(); };
    // "]]>" cannot stand inside a CDATA section, so a]]>b becomes two sections, one holding "a]]"
    // and the other ">b". A false result does not mean that nothing happened: <s/><t/> and <s> end
    // up in the root although AddSubDocument returns false, hence the negations in those cases.
    const struct {
        const wchar_t* before;  // The cursor starts on the root.
        std::function<bool(Xml&)> edit;
        const wchar_t* after;
    } cases[] = {
        {L"", [](Xml& x) { return x.AddElementInt(L"r", -7); }, L"<r>-7</r>\r\n"},
        {L"<r/>", [](Xml& x) { return x.AddElement(L"x", {}, Xml::kAsChild); }, L"<r>\r\n<x/>\r\n</r>"},
        {L"<r />", [](Xml& x) { return x.AddElement(L"x", {}, 0x4000 | 4 | 2); }, L"<r ><x /></r>"},
        {L"<r>", [](Xml& x) { return x.AddElement(L"x", {}, 0x4000 | 16 | 2); }, L"<r><x></r>"},
        {L"<r/>", [](Xml& x) { return x.AddElement(L"x", L"a]]>b", 0x2000 | 2 | 1); },
         L"<x><![CDATA[a]]]]><![CDATA[>b]]></x><r/>"},
        {L"<r><a/>\n <b/></r>", [&](Xml& x) { return inside(x) && x.AddElement(L"x", L"'&amp;&<", 8); },
         L"<r><a/>\n <x>'&amp;&amp;&lt;</x>\r\n<b/></r>"},
        {L"<r><a/>t</r>", [](Xml& x) { return x.AddElement(L"x", {}, 0x4000 | 0x1000 | 2); }, L"<r><x/></r>"},
        {L"<r/>", [](Xml& x) { return x.AddNode(16, L"p", Xml::kInsertBefore) && x.SetAttributeIntAt(0, L"v", 1); },
         L"<?p v=\"1\"?>\r\n<r/>"},
        {L"<r><!--a--></r>", [&](Xml& x) { return inside(x) && x.SetElementDataAt(0, L"b") && x.AddNode(2, L"<"); },
         L"<r><!--b-->&lt;</r>"},
        {L"<r/>", [](Xml& x) { return x.AddSubDocument(L"<?xml?><s><t/></s> ", 0x4000 | 2); }, L"<r><s><t/></s></r>"},
        {L"<r/>", [](Xml& x) { return !x.AddSubDocument(L" <s/><t/> ", 0x4000 | 2); }, L"<r><s/><t/></r>"},
        {L"<r/>", [](Xml& x) { return !x.AddSubDocument(L" <s> ", Xml::kAsChild); }, L"<r> <s> </r>"},
        {L"<r b='1' />", [](Xml& x) { return x.SetAttributeAt(1, L"b", L"2") && x.SetAttributeAt(1, L"c", L"'"); },
         L"<r b=\"2\" c=\"&apos;\" />"},
        {L"<r bare/>", [](Xml& x) { return x.SetAttributeAt(1, L"bare", L"v"); }, L"<r bare=\"v\"/>"},
        {L"<a/>", [](Xml& x) { return x.SetElementDataIntAt(1, 5); }, L"<a>5</a>"},
        {L"<r><a/></r>", [](Xml& x) { return x.SetElementContent(L"t<b/>") && x.FindChildElement(L"b"); },
         L"<r>t<b/></r>"},
        {L"<r><a/>\n <b/>\n</r>", [](Xml& x) { return x.FindChildElement() && x.RemoveChildElement(); },
         L"<r><b/>\n</r>"},
        {L"<r><!--c--><a/> </r>",
         [&](Xml& x) { return inside(x) && x.FindElement() && x.RemoveNode() && x.GetNodeType() == 32; },
         L"<r><!--c--> </r>"},
    };
    for (const auto& [before, edit, after] : cases) {
        Xml xml(before);
        // The result goes unchecked because the first case starts from an empty text and has no
        // root to find.
        xml.FindElement();
        EXPECT_TRUE(edit(xml)) << ToUtf8(after);
        EXPECT_EQ(xml.GetDocumentText(), after);
    }
}

TEST(XmlEditing, RefusedEditsChangeNothing) {
    Xml xml(L"<r><a/></r>");
    EXPECT_FALSE(xml.AddElement(L"x", {}, Xml::kAsChild));
    EXPECT_FALSE(xml.AddElement(L"x", L"data", Xml::kNoEndTag));
    EXPECT_FALSE(xml.AddNode(Xml::kCDataNode, L"]]>") || xml.AddNode(Xml::kLoneEndTagNode, L"x"));
    // In the table above, position 1 takes an attribute once FindElement has reached the root;
    // here no element has been found yet. Each || goes on only while the results are false, so a
    // pass means that every call in the line was refused.
    EXPECT_FALSE(xml.SetAttributeAt(1, L"k", L"v") || xml.SetElementContent(L"x"));
    EXPECT_FALSE(xml.SetElementDataAt(1, L"t") || xml.SetElementDataAt(0, L"t"));
    EXPECT_FALSE(xml.RemoveElement() || xml.RemoveChildElement() || xml.RemoveNode());
    EXPECT_EQ(xml.GetDocumentText(), L"<r><a/></r>");
}

TEST(XmlEditing, RemovalDropsSavedPositionsBelowIt) {
    Xml xml(L"<r>\n <a/>\n <b><in/></b>\n <c/>\n</r>");
    ASSERT_TRUE(xml.FindElement() && xml.EnterElement() && xml.FindElement(L"b") && xml.SavePosition(L"b"));
    ASSERT_TRUE(xml.FindChildElement() && xml.SavePosition(L"in") && xml.FindElement() && xml.SavePosition(L"c"));
    ASSERT_TRUE(xml.RestorePosition(L"b") && xml.RemoveElement());
    // The 14 characters from <b> up to <c/> are gone, the line break and blank behind </b> among
    // them.
    EXPECT_EQ(xml.GetDocumentText(), L"<r>\n <a/>\n <c/>\n</r>");
    EXPECT_EQ(CString(xml.Current().Name()), L"a");
    EXPECT_FALSE(xml.RestorePosition(L"b") || xml.RestorePosition(L"in"));
    // c now starts 14 characters earlier, and its saved position has to follow.
    EXPECT_TRUE(xml.RestorePosition(L"c"));
    EXPECT_EQ(CString(xml.Current().Markup()), L"<c/>\n");
}

TEST(XmlEditing, BrokenMarkupDoesNotSwallowTheElementBehindIt) {
    Xml xml(L"<r><a/></r>");
    ASSERT_TRUE(xml.FindChildElement());
    // The call reports failure yet leaves the open comment in the text. It has to stay a malformed
    // node of its own: if it were read as a comment running to the end, it would take <a/> with
    // it, and the RemoveNode below would delete more than was added.
    EXPECT_FALSE(xml.AddSubDocument(L"<!--", Xml::kAsChild | Xml::kInsertBefore));
    ASSERT_TRUE(xml.EnterElement());
    EXPECT_EQ(xml.FindNode(), Xml::kMalformedNode);
    EXPECT_TRUE(xml.RemoveNode());
    EXPECT_EQ(xml.GetDocumentText(), L"<r><a/></r>");
}

TEST(XmlEditing, OnlyAnXmlNameNamesAnElementOrAnAttribute) {
    const CString source = L"<r><y/></r>";
    // Each edit stands on the root r; the element or attribute is then looked for as a reader would.
    const struct {
        const char* operation;
        std::function<bool(Xml&, const wchar_t*)> edit;
        bool isElement;
    } edits[] = {
        {"AddElement", [](Xml& xml, auto name) { return xml.AddElement(name, {}, Xml::kAsChild); }, true},
        {"AddElement with data", [](Xml& xml, auto name) { return xml.AddElement(name, L"d", Xml::kAsChild); }, true},
        {"AddElementInt", [](Xml& xml, auto name) { return xml.AddElementInt(name, 7, Xml::kAsChild); }, true},
        {"SetAttributeAt", [](Xml& xml, auto name) { return xml.SetAttributeAt(1, name, L"7"); }, false},
        {"SetAttributeIntAt", [](Xml& xml, auto name) { return xml.SetAttributeIntAt(1, name, 7); }, false},
    };
    // Null and the empty text, characters that end a name or mean something in markup, a digit and
    // signs that may follow in a name but not begin it, and U+00D7, which XML leaves out of its
    // name characters.
    const wchar_t* const notNames[] = {nullptr, L"",    L"a b", L"a<b", L"a>b", L"a/b", L"a=b",
                                       L"a\"b", L"a&b", L"a'b", L"1a",  L"-a",  L".a",  L"a\u00D7"};
    // U+00B7 and U+0301 are allowed behind the first character only. U+10000 does not fit into 16
    // bits, so it takes a surrogate pair wherever wchar_t is that narrow.
    const wchar_t* const names[] = {L"a",      L"_x",           L"ns:el",          L":",          L"\u00E9t\u00E9",
                                    L"a-b.c1", L"\u4E2D\u6587", L"x\u00B7\u0301y", L"\U00010000z"};

    for (const auto& [operation, edit, isElement] : edits) {
        SCOPED_TRACE(operation);
        for (const wchar_t* name : notNames) {
            Xml xml(source);
            ASSERT_TRUE(xml.FindElement());
            EXPECT_FALSE(edit(xml, name)) << (name ? ToUtf8(name) : "null");
            EXPECT_EQ(xml.GetDocumentText(), source);
            EXPECT_EQ(xml.GetElementPosition(), 1);
        }
        for (const wchar_t* name : names) {
            SCOPED_TRACE(ToUtf8(name));
            Xml edited(source);
            ASSERT_TRUE(edited.FindElement());
            EXPECT_TRUE(edit(edited, name));

            // pugixml judges the text independently; the document's own reader could share a
            // mistake with the writer.
            const std::string utf8 = ToUtf8(edited.GetDocumentText());
            pugi::xml_document parsed;
            ASSERT_TRUE(parsed.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8)) << utf8;
            const pugi::xml_node root = parsed.child("r");
            EXPECT_TRUE(isElement ? bool(root.child(ToUtf8(name).c_str())) : bool(root.attribute(ToUtf8(name).c_str())))
                << utf8;

            Xml read(edited.GetDocumentText());
            CString text;
            ASSERT_TRUE(read.FindElement());
            if (isElement) {
                EXPECT_TRUE(read.FindChildElement(name) && read.GetTagNameAt(text, read.GetChildPosition()) == name);
            } else {
                EXPECT_EQ(read.GetAttributeAt(text, read.GetElementPosition(), name), L"7");
            }
        }
    }
}

// Draws moves and edits from one seeded engine. A seed repeats its run within one build, but the
// order in which the arguments of a call draw their numbers is up to the compiler, so another
// build may get other edits from the same seed.
class RandomEditor {
public:
    explicit RandomEditor(unsigned seed) : m_random(seed) {}

    // The results are ignored: wherever a failed move leaves the cursor, the next edit has to cope
    // with it.
    void Move(Xml& xml) {
        switch (Below(6)) {
        case 0: xml.FindElement(); break;
        case 1: xml.FindChildElement(); break;
        case 2: xml.EnterElement(); break;
        case 3: xml.FindNode(); break;
        case 4: xml.LeaveElement(); break;
        default: xml.ResetChildPosition();
        }
    }

    // The three choices ahead of the switch are drawn for every edit, used or not. The numbers 8
    // to 11 fall to the default, so AddElement gets a third of the edits and the three removals
    // together a quarter.
    void Edit(Xml& xml) {
        const int position = OneOf({xml.GetElementPosition(), xml.GetChildPosition(), xml.GetParentPosition()});
        const wchar_t* data = OneOf({L"", L"t", L" ", L"a<&>'\"b", L"]]>", L"&amp;&#9;&x"});
        const wchar_t* markup = OneOf({L"<s k='1'>x<t/>\n</s>", L"<!--c--><s/> <t>y</t>", L"text", L""});
        switch (Below(12)) {
        case 0: xml.AddNode(OneOf({1, 2, 8, 16, 32}), OneOf({L"n", L"longer"}), Flags()); break;
        case 1: xml.AddSubDocument(markup, Flags()); break;
        case 2: xml.SetAttributeAt(position, OneOf({L"k", L"other"}), data); break;
        case 3: xml.SetElementDataAt(position, OneOf({L"d", L"a<b"}), Flags()); break;
        case 4: xml.SetElementContent(markup); break;
        case 5: xml.RemoveElement(); break;
        case 6: xml.RemoveChildElement(); break;
        case 7: xml.RemoveNode(); break;
        default: xml.AddElement(OneOf({L"a", L"bb"}), data, Flags());
        }
    }

    unsigned Below(size_t count) { return m_random() % count; }

private:
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

    // Masking one random number gives each frequent flag an even chance, independent of the
    // others. One draw in twenty adds kReplaceContent on top.
    uint32_t Flags() {
        constexpr uint32_t kFrequent = Xml::kAsCData | Xml::kNoLineBreaks | Xml::kBlankBeforeSlash |
                                       Xml::kKeepReferences | Xml::kAsChild | Xml::kInsertBefore | Xml::kEscapeQuotes;
        const uint32_t flags = m_random() & kFrequent;
        return Below(20) == 0 ? flags | Xml::kReplaceContent : flags;
    }

    std::mt19937 m_random;
};

TEST(XmlEditing, EditedDocumentNavigatesLikeAFreshParse) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
        RandomEditor editor(seed);
        Xml xml(L"<?xml k='1'?>\n<r k='0'>\n <a>t</a><b />\n</r>");
        // Saved ahead of the first move, this is the same starting point as that of a fresh
        // document, and it has to outlive all the edits.
        xml.SavePosition(L"top");
        for (int edit = 0; edit < 80; ++edit) {
            for (unsigned moves = editor.Below(4); moves > 0; --moves) editor.Move(xml);
            editor.Edit(xml);

            Xml fresh(xml.GetDocumentText());
            // Stops at the first difference, since further edits would start from a document that
            // is already wrong. The seed and edit number tell where to look.
            ASSERT_EQ(TranscriptFromTheTop(xml), Transcript(fresh)) << "seed " << seed << ", edit " << edit;
            ASSERT_EQ(xml.IsWellFormed(), fresh.IsWellFormed());
        }
    }
}

}  // namespace
