/*
 * Checks a repository of named values that lives in memory for each database and is written to the
 * drawing as one XML text. SetValue changes memory only, Save writes the text, and Load or the
 * first access after Remove reads it back. The tests compare the values in memory with the stored
 * text to tell the two apart. They also cover failed saves and a change of the working database.
 */
#include "foundation/store/drawing_repository.h"

#include <optional>

#include "foundation/store/dictionary_storage.h"
#include "tests/support/drawing_test.h"

namespace {

class DrawingRepositoryTest : public DrawingTest {
protected:
    // Asking anew at each call lets the tests follow a change of the working database.
    static auto Current() { return CApplicationRepository::GetForWorkingDatabase(); }

    static CString ValueOf(std::wstring_view key) {
        // The old content shows that a missing key empties the value.
        CString value = L"stale";
        return Current()->GetValue(value, key);
    }

    static CString Stored() {
        CString text;
        CDictionaryStorage(AcDb::kForRead).ReadText(L"TEVX_XMLUndo", L"Repository", text);
        return text;
    }
};

TEST_F(DrawingRepositoryTest, StoresEntriesInOrdinalOrderOnlyWhenSaved) {
    Current()->SetValue(L"a", L"first");
    Current()->SetValue(L"a", L"1");
    Current()->SetValue(L"B", LR"(<?xml version="1.0"?><e/>)");
    CStringArray keys{L"stale"};
    EXPECT_EQ(Current()->GetKeys(keys), 2);
    // Ordinal order puts "B" (66) before "a" (97).
    EXPECT_EQ(keys, (CStringArray{L"B", L"a"}));
    EXPECT_EQ(ValueOf(L"b"), L"");
    EXPECT_EQ(Stored(), L"");

    ASSERT_TRUE(Current()->Save());
    // The XML declaration is dropped, because it may not stand inside another document.
    EXPECT_EQ(Stored(),
              LR"(<appRepository><repositoryEntry refId="B"><e/></repositoryEntry>)"
              LR"(<repositoryEntry refId="a">1</repositoryEntry></appRepository>)");

    Current()->SetValue(L"a", L"unsaved");
    // Without the copy in memory, the next access has to read the saved 1.
    CApplicationRepository::Remove();
    EXPECT_EQ(ValueOf(L"a"), L"1");
}

TEST_F(DrawingRepositoryTest, KeysAndMarkupComeBackFromTheFile) {
    const CString value = L" <a x='1'> b &amp; c </a>\t<d/> ";
    const CStringArray keys{L"", L"\"<&>'", L"&amp;", L"Stra\u00DFe=41", L"\u0436"};
    for (const CString& key : keys) Current()->SetValue(key, value);
    ASSERT_TRUE(Current()->Save());

    // Reopening from the file rules out that the values merely survive in memory.
    OpenDrawing(SaveDrawing());
    for (const CString& key : keys) EXPECT_EQ(ValueOf(key), value);
}

TEST_F(DrawingRepositoryTest, LoadReplacesTheEntries) {
    const struct {
        const wchar_t* stored;
        int result;
        const wchar_t* value;
    } cases[] = {
        {LR"(<appRepository><repositoryEntry refId="k">1</repositoryEntry>)"
         LR"(<repositoryEntry refId="k">2</repositoryEntry></appRepository>)",
         1, L"1"},
        {LR"(<other><repositoryEntry refId="k">1</repositoryEntry></other>)", 1, L""},
        {LR"(<appRepository><repositoryEntry refId="k">1</repositoryEntry>)", 0, L""},
    };
    for (const auto& [stored, result, value] : cases) {
        Current()->SetValue(L"k", L"unsaved");
        StoreText(L"TEVX_XMLUndo", L"Repository", stored);
        EXPECT_EQ(Current()->Load(), result);
        EXPECT_EQ(ValueOf(L"k"), value);
    }
}

TEST_F(DrawingRepositoryTest, AFailedSaveLeavesWhatWasStored) {
    Current()->SetValue(L"k", L"good");
    ASSERT_TRUE(Current()->Save());
    const CString before = Stored();

    // The second value closes its own entry and opens another, so the whole text would be well
    // formed with a forged entry "x". Each value therefore has to be checked by itself.
    for (const wchar_t* unreadable : {L"<open>", LR"(a</repositoryEntry><repositoryEntry refId="x">b)"}) {
        Current()->SetValue(L"k", unreadable);
        EXPECT_FALSE(Current()->Save());
        EXPECT_EQ(ValueOf(L"k"), unreadable);
        EXPECT_EQ(Stored(), before);
    }

    Current()->SetValue(L"k", L"better");
    // This reader keeps the dictionary open, so Save cannot write and the old text must survive.
    const CDictionaryStorage otherReader(AcDb::kForRead);
    EXPECT_FALSE(Current()->Save());
    EXPECT_EQ(Stored(), before);
}

TEST_F(DrawingRepositoryTest, ServesOnlyTheDatabaseThatItWasLoadedFrom) {
    Current()->SetValue(L"k", L"document");
    std::optional<AcDbDatabase> sameAddress;
    acdbHostApplicationServices()->setWorkingDatabase(&sameAddress.emplace());
    const auto earlier = Current();
    earlier->SetValue(L"k", L"earlier");

    // The new database takes the place of the old one at the same address, so the address alone
    // does not identify it. The repository of the old one must neither answer for it nor save into
    // it.
    acdbHostApplicationServices()->setWorkingDatabase(&sameAddress.emplace());
    EXPECT_EQ(ValueOf(L"k"), L"");
    EXPECT_FALSE(earlier->Save());
    EXPECT_EQ(Stored(), L"");

    acdbHostApplicationServices()->setWorkingDatabase(Document()->database());
    EXPECT_EQ(ValueOf(L"k"), L"document");
}

}  // namespace
