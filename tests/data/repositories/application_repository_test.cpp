/*
 * Exercises the repository of XML fragments stored under string keys: setting entries, writing
 * them as one document, saving and loading. The fixture gives the tests a repository reference, a
 * temporary folder and a file path in it. IsWellFormedXml judges saved files independently of the
 * repository's own reader, by parsing them with pugixml and then testing each character of the
 * parsed result. The later cases concentrate on awkward keys and on entries that are not
 * well-formed.
 */
#include "data/repositories/application_repository.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "tests/support/temp_folder.h"

namespace TevGis {
namespace {

// The characters of XML 1.0. A parser need not check them, nor those that references bring in.
bool IsXmlCharacter(wchar_t character) {
    // The cast makes a negative value of a signed wchar_t a large number, which falls outside the
    // ranges below.
    const auto code = static_cast<uint32_t>(character);
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Walks the parsed tree depth first and joins names and values into one string. References are
// already expanded at this point, so a forbidden character that was written as a reference is
// found as well.
void AppendTexts(pugi::xml_node node, std::string& texts) {
    texts.append(node.name()).append(node.value());
    for (const pugi::xml_attribute attribute : node.attributes())
        texts.append(attribute.name()).append(attribute.value());
    for (const pugi::xml_node child : node.children()) AppendTexts(child, texts);
}

// Whether pugixml reads the file and all that it holds is made of XML's characters.
testing::AssertionResult IsWellFormedXml(const CString& path) {
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_file(path.GetString());
    if (!parsed) return testing::AssertionFailure() << parsed.description() << " at " << parsed.offset;
    std::string texts;
    AppendTexts(xml, texts);
    const std::wstring characters = pugi::as_wide(texts);
    const auto bad = std::ranges::find_if_not(characters, IsXmlCharacter);
    if (bad == characters.end()) return testing::AssertionSuccess();
    // Sixteen bytes are enough: "U+", at most eight hexadecimal digits and the terminating NUL.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*bad));
    return testing::AssertionFailure() << "it holds " << code;
}

class ProcessRepository : public testing::Test {
protected:
    // This refers to the object GetInstance returns, not to one built for the test, so a test
    // should not count on finding it empty.
    CApplicationRepository& repository = *CApplicationRepository::GetInstance();
    const TempFolder folder;
    // Built from folder, so it has to stay declared after it; members are initialised in
    // declaration order.
    const CString file = folder.Path("repository.xml");
    CString text;
};

TEST_F(ProcessRepository, WritesItsEntriesInKeyOrder) {
    EXPECT_EQ(repository.SetEntry(L"b", L"<old/>"), 1);
    EXPECT_EQ(repository.SetEntry(L"b", L"<b>&amp;</b>"), 1);
    EXPECT_EQ(repository.SetEntry(L"A", L"<a/>"), 1);
    // A fragment with an XML declaration is refused, and the <a/> stored before it stays in place.
    EXPECT_EQ(repository.SetEntry(L"A", L"<?xml version=\"1.0\"?><a/>"), 0);
    repository.SetHidden(L"A", 1);
    // A flag for a key without an entry is accepted but adds nothing to the written text.
    repository.SetHidden(L"no entry", 1);
    EXPECT_EQ(repository.ToXml(text),
              LR"(<appRepository exploded="0"><repositoryEntry refId="A" hidden="1"><a/></repositoryEntry>)"
              LR"(<repositoryEntry refId="b" hidden="0"><b>&amp;</b></repositoryEntry></appRepository>)");
}

TEST_F(ProcessRepository, TheFirstEntryOfAKeyAndEarlierHiddenFlagsWin) {
    // Set to 1 first, so that the 0 expected below must come from loading; the file's value 2 is
    // read as 0.
    repository.SetExploded(1);
    repository.SetHidden(L"B", 5);
    folder.Write("repository.xml",
                 R"(<appRepository exploded="2"><repositoryEntry refId="A" hidden="1"><a>&lt;</a></repositoryEntry>)"
                 R"(<repositoryEntry refId="A" hidden="0"/><repositoryEntry refId="B" hidden="0"/></appRepository>)");
    ASSERT_EQ(repository.LoadFromFile(file), 1);
    EXPECT_EQ(repository.GetExploded(), 0);
    EXPECT_EQ(repository.GetEntry(text, L"A"), L"<a>&lt;</a>");
    EXPECT_EQ(repository.GetHidden(L"A"), 1);
    EXPECT_EQ(repository.GetHidden(L"B"), 5);

    // A document with another root still counts as loaded, yet it leaves no entry A behind.
    EXPECT_EQ(repository.LoadFromFile(folder.Write("other.xml", "<other/>")), 1);
    EXPECT_EQ(repository.GetEntry(text, L"A"), L"");
    EXPECT_EQ(repository.ReadXml(0), 0);  // This installation names no file.
}

TEST_F(ProcessRepository, AnyKeyReadsBack) {
    // Several keys look as if they were already escaped. If "=" were written unchanged, a=41 could
    // come back as aA, and a&amp;b could merge with a&b.
    const CString keys[] = {L"a\"b", L"<a>", L"a&b", L"a&amp;b", L"a=41", L"é", L"\u0436=é&#x436;", L"\U0001F6B0"};
    for (const CString& key : keys) repository.SetEntry(key, L"<a/>");
    ASSERT_EQ(repository.SaveToFile(file.GetString()), 1);
    // The code page lacks the character, so it is written as a reference.
    EXPECT_GE(repository.ToXml(text).Find(LR"(refId="&#x436;=3D=C3=A9&amp;amp;#x436;")"), 0);
    ASSERT_EQ(repository.LoadFromFile(file), 1);
    for (const CString& key : keys) EXPECT_EQ(repository.GetEntry(text, key), L"<a/>") << key.GetString();
}

// No XML text holds a NUL, a surrogate, U+FFFE or U+FFFF, nor most control characters, even as references.
TEST_F(ProcessRepository, TheFileStaysWellFormedWhateverTheKeys) {
    const CString written[] = {L"a\x01z", L"=\x1F\x0B=01", L"\x7F\t\u0436\x08"};
    // The last key needs its explicit length, because a plain literal would end at the NUL and
    // become the valid key "a".
    const CString refused[] = {L"\uFFFE", L"a\uFFFF", L"\xD800\x01", L"\x110000", std::wstring_view(L"a\0b", 3)};
    for (const CString& key : written) EXPECT_EQ(repository.SetEntry(key, L"<a/>"), 1);
    for (const CString& key : refused) EXPECT_EQ(repository.SetEntry(key, L"<b/>"), 0);
    ASSERT_EQ(repository.SaveToFile(file.GetString()), 1);
    EXPECT_TRUE(IsWellFormedXml(file));

    ASSERT_EQ(repository.LoadFromFile(file), 1);
    for (const CString& key : written) EXPECT_EQ(repository.GetEntry(text, key), L"<a/>");
    for (const CString& key : refused) EXPECT_EQ(repository.GetEntry(text, key), L"");

    // A file that holds such a key as a reference keeps its other entries, and is saved well-formed.
    folder.Write("repository.xml",
                 R"(<appRepository exploded="0"><repositoryEntry refId="&#xFFFE;" hidden="0"><b/>)"
                 R"(</repositoryEntry><repositoryEntry refId="kept" hidden="0"><a/></repositoryEntry>)"
                 R"(</appRepository>)");
    ASSERT_EQ(repository.LoadFromFile(file), 1);
    EXPECT_EQ(repository.GetEntry(text, L"kept"), L"<a/>");
    ASSERT_EQ(repository.SaveToFile(file.GetString()), 1);
    EXPECT_TRUE(IsWellFormedXml(file));
}

TEST_F(ProcessRepository, AMalformedEntryFailsTheSaveAndLeavesTheFile) {
    repository.SetEntry(L"good", L"<a/>");
    ASSERT_EQ(repository.SaveToFile(file.GetString()), 1);
    // The second fragment closes its own entry and opens another, so the document around it would
    // still parse, with an extra entry for "good". Parsing only the finished file would not catch
    // this; the fragment has to be judged by itself.
    for (const wchar_t* bad : {L"<a>", LR"(</repositoryEntry><repositoryEntry refId="good" hidden="1">)"}) {
        repository.SetEntry(L"bad", bad);
        EXPECT_EQ(repository.SaveToFile(file.GetString()), 0);
    }
    // The failed saves must not have touched the file, so loading it brings back the state of the
    // one successful save.
    ASSERT_EQ(repository.LoadFromFile(file), 1);
    EXPECT_EQ(repository.GetEntry(text, L"good"), L"<a/>");
    EXPECT_EQ(repository.GetEntry(text, L"bad"), L"");
}

}  // namespace
}  // namespace TevGis
