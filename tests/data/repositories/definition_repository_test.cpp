/*
 * Tests how a repository names, stores and orders its items, using a minimal item and a repository
 * whose Load and Save do nothing. The second argument of AddItem decides what happens when a name
 * is taken: 0 refuses the item, 1 gives it a numbered name.
 */
#include "data/repositories/definition_repository.h"

#include <ostream>

#include <gmock/gmock.h>

namespace TevGis {
namespace {

struct Item : CRepositoryItem {
    explicit Item(const CString& name) { SetName(name); }
    // The name becomes the element name without escaping, so items that are written here need
    // names valid in XML.
    void WriteXml(std::wostream& out) const override { out << L'<' << GetName().View() << L"/>"; }
};

struct Repository : CDefinitionRepository {
    int Load() override { return 0; }
    int Save() override { return 0; }
};

TEST(DefinitionRepository, NumbersANameUntilItIsFree) {
    Repository repository;
    repository.AddItem(new Item(L"Taken_0"), 0);
    repository.AddItem(new Item(L"Full_64999"), 0);
    // A trailing number is counted on, and 64999 is the last one allowed; beyond it the result is
    // empty. A_00 does not count as numbered and gets a new suffix, while a bare 7 yields 7_8.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Pipe", L"Pipe_0"}, {L"Taken", L"Taken_1"}, {L"Pipe_0", L"Pipe_1"},         {L"A_B_7", L"A_B_8"},
        {L"A__3", L"A_4"},    {L"7", L"7_8"},         {L"A_00", L"A_00_0"},           {L"", L"_0"},
        {L"A_64999", L""},    {L"A_2147483647", L""}, {L"Full_64998", L"Full_64999"},
    };
    CString out;
    for (const auto& [name, expected] : cases) EXPECT_EQ(repository.MakeUniqueName(out, name), expected);
}

TEST(DefinitionRepository, TakesEachItemOnceUnderANameOfItsOwn) {
    Repository repository;
    auto* first = new Item(L"X");
    first->SetValue3(3);
    first->SetValue4(4);
    auto* copy = new Item(*first);
    auto* other = new Item(L"A");
    EXPECT_EQ(copy->GetValue3(), 3);
    EXPECT_EQ(copy->GetValue4(), 0);

    EXPECT_EQ(repository.AddItem(first, 1), 1);
    EXPECT_EQ(repository.AddItem(first, 1), 0);
    EXPECT_EQ(repository.AddItem(copy, 0), 0);
    EXPECT_EQ(repository.AddItem(copy, 1), 1);
    EXPECT_EQ(repository.AddItem(other, 0), 1);
    EXPECT_EQ(repository.FindById(copy->GetId()), copy);
    // Items are listed by name here, but the XML below keeps the order in which they were added.
    EXPECT_THAT(repository.GetItems(), testing::ElementsAre(other, first, copy));
    CString text;
    EXPECT_EQ(repository.ToXml(text), LR"(<unknown exploded="0" version="0"><X/><X_0/><A/></unknown>)");

    repository.Clear();
    EXPECT_EQ(repository.FindByName(L"X"), nullptr);
}

}  // namespace
}  // namespace TevGis
