/*
 * Checks folder functions, INI files and a table of numbered texts against real files in a
 * temporary folder. Each test writes exact bytes, reads them through the functions and, for the
 * table, compares the saved bytes as well.
 */
#include <gtest/gtest.h>

#include "foundation/store/folders.h"
#include "foundation/store/ini_file.h"
#include "foundation/store/text_table.h"
#include "foundation/text/base64.h"
#include "host/editor/support_path.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(Folders, AreCreatedTestedAndSearched) {
    const TempFolder folder;
    EXPECT_TRUE(CreateNestedDirectories(folder.Path("x1\\b/c")));
    // The folder exists by now, so nothing is created and the result is false.
    EXPECT_FALSE(CreateNestedDirectories(folder.Path("x1/b/c")));
    const CString file = folder.Write("x1/x.txt", "");
    folder.Write("x1/b/x.unseen", "");
    EXPECT_TRUE(PathExists(folder.Path("x1/b/c"), 2) && PathExists(file, FALSE));
    // FALSE accepts files only and TRUE refuses a file.
    EXPECT_FALSE(PathExists(file, TRUE) || PathExists(folder.Path(), FALSE) || PathExists(folder.Path("no"), FALSE));

    CStringArray paths{L"earlier"};
    FindFilesRecursive(folder.Path(), L"x*", paths);
    // Finds are added behind what is there, and a folder follows its contents. "b" does not match
    // the pattern, so the search does not enter it and misses x.unseen.
    EXPECT_EQ(paths, (CStringArray{L"earlier", file, folder.Path("x1")}));
}

TEST(IniFile, ListsSectionsAndTheirLines) {
    const TempFolder folder;
    const CString path = folder.Write("a.ini", "top=0\r\n[One]\r\na=1\r\n; note\r\n\r\n b = 2\r\n[ Two ]");
    CStringArray texts;
    EXPECT_EQ(GetIniSectionNames(path, texts), 2);
    EXPECT_EQ(texts, (CStringArray{L"One", L"Two"}));
    EXPECT_EQ(GetIniSection(path, L"ONE", texts), 2);
    EXPECT_EQ(GetIniSection(path, L"Two", texts), 0);
    EXPECT_EQ(GetIniSectionNames(folder.Path("missing.ini"), texts), 0);
    // The calls that found nothing left the earlier lines in place. Comments and blank lines are
    // dropped, outer spaces trimmed.
    EXPECT_EQ(texts, (CStringArray{L"a=1", L"b = 2"}));

    EXPECT_EQ(GetIniSection(folder.Write("long.ini", "[s]\n" + std::string(20000, 'x') + "\nlost=1"), L"s", texts), 1);
    // An overlong line is cut, and the lines behind it are not read.
    EXPECT_EQ(texts[0].GetLength(), 10238);
}

TEST(IniFile, ReadsAValueFromTheSupportPathInAnyEncoding) {
    const TempFolder folder;
    SetSupportPath({folder.Path()});
    CString value = L"untouched";
    EXPECT_FALSE(ReadIniString(L"App", L"Main", L"dir", value));
    EXPECT_EQ(value, L"untouched");

    // The section and the key both start with the name of the application, in any case. The first
    // match counts, and the quotes protect the trailing space.
    const CString text = L"[app_main]\nApp_empty=\nAPP_DIR = \"caf\u00E9 \"\nApp_dir=second\n";
    // The same text comes as UTF-8 without and with a byte order mark, as UTF-16, and as ANSI with
    // one byte per character.
    for (const std::string& bytes : {ToUtf8(text), "\xEF\xBB\xBF" + ToUtf8(text), "\xFF\xFE" + ToUtf16Bytes(text),
                                     std::string(text.View().begin(), text.View().end())}) {
        folder.Write("App.ini", bytes);
        EXPECT_TRUE(ReadIniString(L"App", L"Main", L"dir", value));
        EXPECT_EQ(value, L"caf\u00E9 ");
    }
    EXPECT_FALSE(ReadIniString(L"App", L"Main", L"empty", value));
    // An empty entry counts as not found but still empties the value.
    EXPECT_EQ(value, L"");
}

TEST(TextTable, LoadsTheFirstLineOfANumberAndSavesInOrder) {
    const TempFolder folder;
    const std::string escapes = Base64Encode(ToUtf16Bytes(L"\\n\\t\\\\"));
    const CString path = folder.Write("texts", "7 eAA=\r\n7 eQA=\n3 not!\r\n2 " + escapes);
    CTextTable table;
    table.Load(path, false);
    table.Load(folder.Path("missing"), false);
    std::wstring text;
    EXPECT_EQ(table.GetText(text, 2), L"\n\t\\");
    EXPECT_EQ(table.GetText(text, 9), L"");

    // Another name for the old file shows that it was replaced, not emptied and refilled.
    std::filesystem::create_hard_link(folder.Root() / "texts", folder.Root() / "old");
    table.Save(path);
    // The first line for 7 wins, the unreadable text of 3 becomes empty, and the escapes of 2 are
    // saved as the real characters.
    EXPECT_EQ(folder.Read("texts"), "2 CgAJAFwA\r\n3 \r\n7 eAA=\r\n");
    EXPECT_TRUE(folder.Read("old").starts_with("7 "));

    CTextTable numbered;
    numbered.Load(path, true);
    EXPECT_EQ(numbered.GetText(text, 7), L"7 x");
}

}  // namespace
