#include "data/repositories/application_repository.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace TevGis {
namespace {

class ProcessRepository : public testing::Test {
protected:
    CApplicationRepository& repository = *CApplicationRepository::GetInstance();
    const TempFolder folder;
    const CString file = folder.Path("repository.xml");
    CString text;
};

TEST_F(ProcessRepository, WritesItsEntriesInKeyOrder) {
    EXPECT_EQ(repository.SetEntry(L"b", L"<old/>"), 1);
    EXPECT_EQ(repository.SetEntry(L"b", L"<b>&amp;</b>"), 1);
    EXPECT_EQ(repository.SetEntry(L"A", L"<a/>"), 1);
    EXPECT_EQ(repository.SetEntry(L"A", L"<?xml version=\"1.0\"?><a/>"), 0);
    repository.SetHidden(L"A", 1);
    repository.SetHidden(L"no entry", 1);
    EXPECT_EQ(repository.ToXml(text),
              LR"(<appRepository exploded="0"><repositoryEntry refId="A" hidden="1"><a/></repositoryEntry>)"
              LR"(<repositoryEntry refId="b" hidden="0"><b>&amp;</b></repositoryEntry></appRepository>)");
}

TEST_F(ProcessRepository, TheFirstEntryOfAKeyAndEarlierHiddenFlagsWin) {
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

    EXPECT_EQ(repository.LoadFromFile(folder.Write("other.xml", "<other/>")), 1);
    EXPECT_EQ(repository.GetEntry(text, L"A"), L"");
    EXPECT_EQ(repository.ReadXml(0), 0);  // This installation names no file.
}

TEST_F(ProcessRepository, AnyKeyReadsBack) {
    const CString keys[] = {L"a\"b", L"<a>", L"a&b", L"a&amp;b", L"a=41", L"é", L"\u0436=é&#x436;", L"\U0001F6B0"};
    for (const CString& key : keys) repository.SetEntry(key, L"<a/>");
    ASSERT_EQ(repository.SaveToFile(file.GetString()), 1);
    // The code page lacks the character, so it is written as a reference.
    EXPECT_GE(repository.ToXml(text).Find(LR"(refId="&#x436;=3D=C3=A9&amp;amp;#x436;")"), 0);
    ASSERT_EQ(repository.LoadFromFile(file), 1);
    for (const CString& key : keys) EXPECT_EQ(repository.GetEntry(text, key), L"<a/>") << key.GetString();
}

TEST_F(ProcessRepository, AMalformedEntryFailsTheSaveAndLeavesTheFile) {
    repository.SetEntry(L"good", L"<a/>");
    ASSERT_EQ(repository.SaveToFile(file.GetString()), 1);
    for (const wchar_t* bad : {L"<a>", LR"(</repositoryEntry><repositoryEntry refId="good" hidden="1">)"}) {
        repository.SetEntry(L"bad", bad);
        EXPECT_EQ(repository.SaveToFile(file.GetString()), 0);
    }
    ASSERT_EQ(repository.LoadFromFile(file), 1);
    EXPECT_EQ(repository.GetEntry(text, L"good"), L"<a/>");
    EXPECT_EQ(repository.GetEntry(text, L"bad"), L"");
}

}  // namespace
}  // namespace TevGis
