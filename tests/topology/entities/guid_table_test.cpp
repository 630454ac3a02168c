/*
 * Checks the hash table that finds entries by their GUID text. Here the entries are strings that
 * serve as their own keys. One set of 5011 keys is added, looked up and half removed, so
 * collisions, growth and gaps left by removal all come into play.
 */
#include "topology/entities/guid_table.h"

#include <gtest/gtest.h>

#include "host/os/format.h"
#include "host/os/unicode.h"

namespace TevGis::Topology {
namespace {

using Table = CGuidTable<CString, &CString::View>;

// Texts of every length around the eight bytes that the hash takes at once, and texts that differ in their last
// character only.
std::vector<CString> Keys() {
    std::vector<CString> keys;
    for (int length = 0; length <= 9; ++length) keys.emplace_back(std::wstring(length, L'a'));
    for (int index = 0; index < 5000; ++index) keys.push_back(FormatText(L"00000000-0000-0000-0000-%012d", index));
    keys.emplace_back(L"\u00E9\U0001F6B0");
    return keys;
}

TEST(GuidTable, FindsEveryTextAndOnlyWhatWasAdded) {
    Table table;
    const std::vector<CString> keys = Keys();
    for (const CString& key : keys) {
        // The function supplies the entry and is needed only when the key is new.
        EXPECT_EQ(table.FindOrAdd(key, [&key] { return key; }), key);
    }
    for (const CString& key : keys) {
        const CString* found = table.Find(CString(key.View()));  // an equal text of its own
        ASSERT_NE(found, nullptr) << ToUtf8(key);
        EXPECT_EQ(*found, key);
    }
    EXPECT_EQ(table.Find(L"00000000-0000-0000-0000-000000005000"), nullptr);
    // The text of three letters is already in the table, so the present entry is returned and not
    // the new one.
    EXPECT_EQ(table.FindOrAdd(L"aaa", [] { return CString(L"another"); }), L"aaa");
}

TEST(GuidTable, KeepsFindingTheRestWhenTextsAreRemoved) {
    Table table;
    // Far fewer than the keys that follow, so the table has to grow past the reserved size.
    table.Reserve(10);
    const std::vector<CString> keys = Keys();
    for (const CString& key : keys) table.FindOrAdd(key, [&key] { return key; });
    // Every second key goes before any lookup. Entries behind a removed one must still be
    // reachable.
    for (size_t index = 0; index < keys.size(); index += 2) table.Remove(keys[index]);
    for (size_t index = 0; index < keys.size(); ++index) {
        EXPECT_EQ(table.Find(keys[index]) != nullptr, index % 2 == 1) << ToUtf8(keys[index]);
    }
}

}  // namespace
}  // namespace TevGis::Topology
