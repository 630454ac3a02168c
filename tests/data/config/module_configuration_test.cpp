/*
 * Exercises the module's settings in an ini file, where folders are looked up by key and rewritten
 * in place by SetFolder. The tests write the file as raw bytes, call SetFolder, then compare the
 * folder read back and the bytes on disk, since lines that do not mention the key must keep their
 * content. A folder that could not be read back as given must be refused and leave the file alone.
 * The last tests cover message texts, registered names and exception texts.
 */
#include "data/config/module_configuration.h"

#include "foundation/store/ini_file.h"
#include "host/os/code_page.h"
#include "host/os/unicode.h"
#include "kestil/exceptions.h"
#include "tests/support/drawing_test.h"
#include "tests/support/full_disk.h"

namespace TevGis {
namespace {

class ModuleConfiguration : public DrawingTest {
protected:
    static constexpr const char* kIniFile = "TEVX_Ostrel7.ini";

    CModuleConfiguration& configuration = *CModuleConfiguration::GetInstance();
};

TEST_F(ModuleConfiguration, FoldersEndInABackslashOrAreEmpty) {
    EXPECT_EQ(configuration.GetFolder(kInstallFolder), L"");
    Folder().Write(kIniFile,
                   "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_install=C:\\app\r\nTEVX_Ostrel7_symbol=C:\\symbols\\\r\n"
                   "TEVX_Ostrel7_nodes=\r\n");
    // Keys match without regard to case. A backslash is added to C:\app, not doubled on
    // C:\symbols\, and not put on an empty value, which would then name the root of a drive.
    EXPECT_EQ(configuration.GetFolder(L"INSTALL"), L"C:\\app\\");
    EXPECT_EQ(configuration.GetPolygonAuxNodeSymbolFile(), L"C:\\symbols\\PolygonAuxNode.dwg");
    EXPECT_EQ(configuration.GetFolder(kNodesFolder), L"");
    EXPECT_EQ(configuration.GetFolder(kSupportFolder), L"");
}

TEST_F(ModuleConfiguration, SetFolderRewritesTheLinesThatMentionTheKey) {
    EXPECT_FALSE(configuration.SetFolder(kSymbolFolder, L"new"));
    // A line that contains the key is replaced whole, so the comment turns into a second entry.
    // The byte \x81 has no character in code page 1252 and must still come through, and the last
    // line gains a line end.
    Folder().Write(kIniFile,
                   "[TEVX_Ostrel7_Main]\r\n; see TEVX_Ostrel7_symbol\r\n\r\nTEVX_Ostrel7_symbol=old\r\nx=\x81\xE9");
    EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, L"né"));
    EXPECT_EQ(configuration.GetSymbolFolder(), L"né\\");
    // The key is in no line, so the file stays as it is, yet the answer is true.
    EXPECT_TRUE(configuration.SetFolder(kNodesFolder, L"not added"));
    EXPECT_EQ(Folder().Read(kIniFile),
              "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=n\xE9\r\n\r\nTEVX_Ostrel7_symbol=n\xE9\r\nx=\x81\xE9\r\n");
}

TEST_F(ModuleConfiguration, WhatSetFolderTakesReadsBackExactlyAndAddsNoLine) {
    const std::string before = "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=C:\\old\\\r\n[Other]\r\nx=1\r\n";
    // What a reader finds in the file: the two folders, then each section with its lines, the symbol line by its key.
    const auto readBack = [&] {
        CString read = configuration.GetFolder(kSymbolFolder) + L"|" + configuration.GetFolder(kSupportFolder);
        CStringArray sections;
        GetIniSectionNames(Folder().Path(kIniFile), sections);
        for (const CString& section : sections) {
            CStringArray lines;
            GetIniSection(Folder().Path(kIniFile), section, lines);
            read += L"|[" + section + L"]";
            // The symbol line is cut to its key because its value may be stored in quotes;
            // GetFolder has already read the value above.
            for (const CString& line : lines)
                read += L"|" + (line.Find(L"symbol=") >= 0 ? line.Left(line.Find(L'=')) : line);
        }
        return read;
    };
    const CString layout = L"|[TEVX_Ostrel7_Main]|TEVX_Ostrel7_symbol|[Other]|x=1";

    const std::wstring evil = L"TEVX_Ostrel7_support=E:\\evil\\";
    // A line break would split the value and add an entry or a section of its own. The length
    // limit lies between 10239 characters, taken below, and 10240, refused here.
    for (const std::wstring& folder :
         {L"D:\\sym\r\n" + evil, L"D:\\sym\n" + evil, L"D:\\sym\r" + evil, std::wstring(L"D:\\sym\r\n[Other]"),
          std::wstring(L"D:\\sym\r"), std::wstring(10240, L'x')}) {
        Folder().Write(kIniFile, before);
        EXPECT_FALSE(configuration.SetFolder(kSymbolFolder, folder)) << ToUtf8(folder);
        EXPECT_EQ(readBack(), L"C:\\old\\|" + layout);
        EXPECT_EQ(Folder().Read(kIniFile), before);
    }

    // Blanks and quotes at the ends, which the reader takes off a value, are kept by quotes around it.
    for (const std::wstring& folder :
         {std::wstring(L" D:\\lead\\"), std::wstring(L"D:\\trail "), std::wstring(L"\"D:\\quoted\\\""),
          std::wstring(L"'D:\\apos\\'"), std::wstring(L"\tD:\\tab\t"), std::wstring(L"\"D:\\half\\"),
          std::wstring(L"\" "), std::wstring(L"D:\\in\"side"), std::wstring(10239, L'x')}) {
        Folder().Write(kIniFile, before);
        EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, folder)) << ToUtf8(folder);
        // The reader's backslash goes behind whatever the value ends in, so "D:\trail " must come
        // back with its blank in front of it.
        const CString read(folder.ends_with(L'\\') ? folder : folder + L'\\');
        EXPECT_EQ(readBack(), read + L"|" + layout) << ToUtf8(folder);
    }
}

TEST_F(ModuleConfiguration, APlainFileStaysInTheCodePageWhereItReadsBack) {
    Folder().Write(kIniFile, "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=old\r\n");
    // The byte \xE9 before a line end is not valid UTF-8, so the file is still recognised as
    // code-page text.
    EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, L"né"));
    EXPECT_EQ(Folder().Read(kIniFile), "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=n\xE9\r\n");

    // The comment keeps the folder's bytes from reading as UTF-8.
    const std::string before = "[TEVX_Ostrel7_Main]\r\n; Kosten f\xFCr Rohre\r\n";
    Folder().Write(kIniFile, before + "TEVX_Ostrel7_symbol=old\r\n");
    EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, L"D:\\Â£ Kosten\\"));
    EXPECT_EQ(configuration.GetSymbolFolder(), L"D:\\Â£ Kosten\\");
    EXPECT_EQ(Folder().Read(kIniFile), before + "TEVX_Ostrel7_symbol=D:\\\xC2\xA3 Kosten\\\r\n");
}

TEST_F(ModuleConfiguration, AnAsciiFileTurnsToUtf8ForAFolderThatTheCodePageWouldNotGiveBack) {
    struct Case {
        int codePage;
        std::string oldFolder;
        std::wstring folder;
    };
    // The code-page bytes of the first three form UTF-8 of other characters; the code page lacks the last.
    for (const auto& [codePage, oldFolder, folder] :
         {Case{1251, "old", L"C:\\ЛІСІ\\"}, Case{1252, "old", L"D:\\Â£ Kosten\\"},
          Case{1250, "C:\\\xC4\\", L"C:\\ÓŁ\\"}, Case{1252, "old", L"C:\\čvor\\"}}) {
        ASSERT_TRUE(SetAnsiCodePage(codePage));
        Folder().Write(kIniFile, "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=" + oldFolder + "\r\n");
        EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, folder)) << codePage;
        EXPECT_EQ(configuration.GetFolder(kSymbolFolder), folder);
        EXPECT_EQ(Folder().Read(kIniFile), "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=" + ToUtf8(folder) + "\r\n");
    }
    // The code page outlasts the test, and other tests here count on 1252, where é is the byte
    // \xE9.
    SetAnsiCodePage(1252);
}

TEST_F(ModuleConfiguration, AFileWithOtherCodePageTextRefusesAFolderThatWouldNotReadBack) {
    // The second file is in the code page by its old folder alone: its comment would read as UTF-8 beside the new one.
    for (const auto& [bytes, folder] : {std::pair("x=\xE9\r\nTEVX_Ostrel7_symbol=old\r\n", L"čvor"),
                                        {"; \xC2\xA3\r\nTEVX_Ostrel7_symbol=\xC4\r\n", L"D:\\Â£ Kosten\\"}}) {
        Folder().Write(kIniFile, bytes);
        // The text that stays is code-page text, so neither encoding can hold both it and the new
        // folder; the bytes must remain untouched.
        EXPECT_FALSE(configuration.SetFolder(kSymbolFolder, folder)) << bytes;
        EXPECT_EQ(Folder().Read(kIniFile), bytes);
    }
}

TEST_F(ModuleConfiguration, AnyFolderNameReadsBackFromAUnicodeFile) {
    const std::wstring text = L"[TEVX_Ostrel7_Main]\n; Straße\nTEVX_Ostrel7_symbol=old\n";
    // UTF-8 without a mark, UTF-8 with one, and UTF-16. Setting the old folder again must give the
    // first bytes back, which shows that encoding, mark and bare line feeds are kept.
    for (const std::string& bytes : {ToUtf8(text), ToUtf8(L'\uFEFF' + text), ToUtf16Bytes(L'\uFEFF' + text)}) {
        Folder().Write(kIniFile, bytes);
        EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, L"čvor"));
        EXPECT_EQ(configuration.GetSymbolFolder(), L"čvor\\");
        EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, L"old"));
        EXPECT_EQ(Folder().Read(kIniFile), bytes);
    }
}

TEST_F(ModuleConfiguration, SetFolderKeepsTheFileWhenTheNewOneCannotBeWritten) {
    Folder().Write(kIniFile, "TEVX_Ostrel7_symbol=old\n");
    {
        // The old content must survive a failed write, so it may not be cut off before the new
        // content is stored.
        const FullDisk fullDisk;
        EXPECT_FALSE(configuration.SetFolder(kSymbolFolder, L"new"));
    }
    EXPECT_EQ(Folder().Read(kIniFile), "TEVX_Ostrel7_symbol=old\n");
}

TEST_F(ModuleConfiguration, MessagesAreSignedNumbersAndNamesAreExact) {
    EXPECT_EQ(MessageText(7049), L"7049");
    // The number is printed as a signed 32-bit value, hence -1.
    EXPECT_EQ(MessageText(0xFFFFFFFF), L"-1");
    configuration.RegisterName(L"Main");
    EXPECT_TRUE(configuration.IsNameRegistered(L"Main"));
    // Registered names, unlike folder keys, are told apart by case.
    EXPECT_FALSE(configuration.IsNameRegistered(L"main"));
}

TEST(Exceptions, TheHostSeesTitleAndMessage) {
    // The text is title, colon, message. Each part has a default until it is set, and the derived
    // class brings its own title.
    EXPECT_EQ(TevException().GetErrorMessage(), L"TEV GIS Exception: unknown error");
    ConfigurationFileException exception;
    EXPECT_EQ(exception.GetErrorMessage(), L"Configuration file exception: unknown error");
    exception.SetTitle(L"Title");
    exception.SetMessage(L"message");
    EXPECT_EQ(exception.GetErrorMessage(), L"Title: message");
}

}  // namespace
}  // namespace TevGis
