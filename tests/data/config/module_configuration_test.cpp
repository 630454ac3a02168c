#include "data/config/module_configuration.h"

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
    EXPECT_EQ(configuration.GetFolder(L"INSTALL"), L"C:\\app\\");
    EXPECT_EQ(configuration.GetPolygonAuxNodeSymbolFile(), L"C:\\symbols\\PolygonAuxNode.dwg");
    EXPECT_EQ(configuration.GetFolder(kNodesFolder), L"");
    EXPECT_EQ(configuration.GetFolder(kSupportFolder), L"");
}

TEST_F(ModuleConfiguration, SetFolderRewritesTheLinesThatMentionTheKey) {
    EXPECT_FALSE(configuration.SetFolder(kSymbolFolder, L"new"));
    Folder().Write(kIniFile,
                   "[TEVX_Ostrel7_Main]\r\n; see TEVX_Ostrel7_symbol\r\n\r\nTEVX_Ostrel7_symbol=old\r\nx=\x81\xE9");
    EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, L"né"));
    EXPECT_EQ(configuration.GetSymbolFolder(), L"né\\");
    EXPECT_TRUE(configuration.SetFolder(kNodesFolder, L"not added"));
    EXPECT_EQ(Folder().Read(kIniFile),
              "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=n\xE9\r\n\r\nTEVX_Ostrel7_symbol=n\xE9\r\nx=\x81\xE9\r\n");
}

TEST_F(ModuleConfiguration, APlainFileStaysInTheCodePageAndRefusesWhatItLacks) {
    const std::string plain = "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=old\r\n";
    Folder().Write(kIniFile, plain);
    EXPECT_FALSE(configuration.SetFolder(kSymbolFolder, L"čvor"));
    EXPECT_EQ(Folder().Read(kIniFile), plain);
    EXPECT_TRUE(configuration.SetFolder(kSymbolFolder, L"né"));
    EXPECT_EQ(Folder().Read(kIniFile), "[TEVX_Ostrel7_Main]\r\nTEVX_Ostrel7_symbol=n\xE9\r\n");
}

TEST_F(ModuleConfiguration, AnyFolderNameReadsBackFromAUnicodeFile) {
    const std::wstring text = L"[TEVX_Ostrel7_Main]\n; Straße\nTEVX_Ostrel7_symbol=old\n";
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
        const FullDisk fullDisk;
        EXPECT_FALSE(configuration.SetFolder(kSymbolFolder, L"new"));
    }
    EXPECT_EQ(Folder().Read(kIniFile), "TEVX_Ostrel7_symbol=old\n");
}

TEST_F(ModuleConfiguration, MessagesAreSignedNumbersAndNamesAreExact) {
    EXPECT_EQ(MessageText(7049), L"7049");
    EXPECT_EQ(MessageText(0xFFFFFFFF), L"-1");
    configuration.RegisterName(L"Main");
    EXPECT_TRUE(configuration.IsNameRegistered(L"Main"));
    EXPECT_FALSE(configuration.IsNameRegistered(L"main"));
}

TEST(Exceptions, TheHostSeesTitleAndMessage) {
    EXPECT_EQ(TevException().GetErrorMessage(), L"TEV GIS Exception: unknown error");
    ConfigurationFileException exception;
    EXPECT_EQ(exception.GetErrorMessage(), L"Configuration file exception: unknown error");
    exception.SetTitle(L"Title");
    exception.SetMessage(L"message");
    EXPECT_EQ(exception.GetErrorMessage(), L"Title: message");
}

}  // namespace
}  // namespace TevGis
