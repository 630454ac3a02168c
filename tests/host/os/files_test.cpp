/*
 * Checks file search and whole-file replacement on real files in a temporary folder.
 */
#include "host/os/files.h"

#include <gmock/gmock.h>

#include "host/os/file_find.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;

namespace {

std::vector<CString> Names(const TempFolder& folder, std::wstring_view pattern) {
    std::vector<CString> names;
    // The folder's own path is cut off each match, so expectations hold wherever the temporary
    // folder lies.
    for (const auto& match : CFileFind(folder.Path() + pattern))
        names.push_back(match.path.Mid(folder.Path().GetLength()));
    return names;
}

}  // namespace

TEST(Files, PatternsIgnoreCaseAndTakeBackslashes) {
    const TempFolder folder;
    for (const char* name : {"sub/Pipe.png", "sub/pipe", "sub/pipes.png", "sub/a[1].png"}) folder.Write(name, "");

    EXPECT_THAT(Names(folder, L"sub\\PIPE.*"), ElementsAre(L"sub/Pipe.png", L"sub/pipe"));
    // The question mark needs exactly one character: "pipes" has its "s" after the "e", while
    // "Pipe.png" has nothing there.
    EXPECT_THAT(Names(folder, L"sub\\*e?.png"), ElementsAre(L"sub/pipes.png"));
    EXPECT_THAT(Names(folder, L"sub\\a[1].png"), ElementsAre(L"sub/a[1].png"));
    EXPECT_THAT(Names(folder, L"missing\\*"), ElementsAre());
}

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    const CString path = folder.Write("rules.xml", "older");
    ASSERT_TRUE(ReplaceFileBytes(path, "old"));

    {
        // The disk counts as full only while this object lives, so the checks below run under
        // normal conditions.
        const FullDisk fullDisk;
        EXPECT_FALSE(ReplaceFileBytes(path, "more than the disk takes"));
    }
    EXPECT_EQ(ReadFileBytes(path), "old");
    // A listing of everything would also show a half-written temporary file.
    EXPECT_THAT(Names(folder, L"*"), ElementsAre(L"rules.xml"));
    EXPECT_EQ(ReadFileBytes(folder.Path()), std::nullopt);
}
