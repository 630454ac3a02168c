#include "data/properties/properties.h"

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "host/os/format.h"
#include "host/os/unicode.h"

namespace TevGis::Data {
namespace {

boost::shared_ptr<CProperty> Property(const CString& name, const CDataBox& value) {
    return boost::make_shared<CProperty>(name, value);
}

CString XmlOf(const CProperties& set) {
    CString text;
    return set.ToXml(text);
}

TEST(Properties, WritesInOrdinalOrderAndKeepsTheFirstOfAName) {
    CProperties set;
    EXPECT_EQ(XmlOf(set), L"<ps></ps>");

    set.AddProperty(Property(L"b", CDataBox(L"x=1")));
    set.AddProperty(Property(L"A", CDataBox(1)));
    set.AddProperty(Property(L"a", CDataBox()));
    set.AddProperty(Property(L"A", CDataBox(2)));
    set.AddProperty(Property(L"b", CDataBox(3)));

    EXPECT_EQ(XmlOf(set), LR"(<ps><p t="A" v="50031"/><p t="a" v="0"/><p t="b" v="5005x=3D1"/></ps>)");
}

TEST(Properties, ReadingAddsOnlyNewNames) {
    CProperties set;
    set.AddProperty(Property(L"Old", CDataBox(1)));

    EXPECT_EQ(set.ReadXml(LR"(<ps><p t="X" v="50051"/><q t="Q"/><p t="X" v="50052"/><p t="Old" v="50039"/>)"
                          LR"(<p v="50037"/><p t="Null"/></ps>)"),
              1);

    EXPECT_EQ(XmlOf(set),
              LR"(<ps><p t="" v="50037"/><p t="Null" v="0"/><p t="Old" v="50031"/><p t="X" v="50051"/></ps>)");
}

TEST(Properties, ATextWithoutTheElementIsRefused) {
    CProperties set;
    EXPECT_EQ(set.ReadXml(L""), 0);
    EXPECT_EQ(set.ReadXml(LR"(<p t="X" v="50031"/>)"), 0);
    EXPECT_EQ(set.ReadXml(L"<ps/>"), 1);
    EXPECT_TRUE(set.GetMap().empty());

    CProperty property(L"X", CDataBox(1));
    EXPECT_EQ(property.ReadXml(L"<q/>"), 0);
    EXPECT_EQ(property.GetName(), L"");
    EXPECT_TRUE(property.GetValue().IsNull());
}

TEST(Properties, MarkupInNamesAndValuesSurvivesStoring) {
    const CString name = L"a\"<&>'=";
    const CString value = L"& <é> \"=\"";
    CString text;
    CProperty(name, CDataBox(value)).ToXml(text);
    EXPECT_EQ(text, LR"(<p t="a&quot;&lt;&amp;>'=" v="5005&amp; &lt;=C3=A9&gt; &quot;=3D&quot;"/>)");

    CProperty read;
    ASSERT_EQ(read.ReadXml(text), 1);
    EXPECT_EQ(read.GetName(), name);
    EXPECT_EQ(read.GetValue().GetString(), value);
}

TEST(Properties, AnEntryStaysUnderTheNameItEnteredWith) {
    CProperties set;
    const auto first = Property(L"A", CDataBox(1));
    set.AddProperty(first);
    set.AddProperty(Property(L"B", CDataBox(2)));

    first->SetName(L"B");
    set.RemoveProperty(first);
    set.RemoveProperty(L"a");

    EXPECT_EQ(set.FindProperty(L"A"), first);
    EXPECT_FALSE(set.FindProperty(L"B"));
}

// The set's own entry stays where it is for as long as its property is in the set, whatever comes and goes beside
// it, in a set that was read and in one that grows by single properties alike.
TEST(Properties, AFoundEntryStaysTheSameWhateverComesAndGoesBesideIt) {
    CProperties read;
    read.ReadXml(LR"(<ps><p t="M" v="50031"/><p t="D" v="50032"/><p t="T" v="50033"/><p t="D" v="50039"/></ps>)");
    CProperties built;
    for (const wchar_t* name : {L"M", L"D", L"T"}) built.AddProperty(Property(name, CDataBox(1)));

    for (CProperties* set : {&read, &built}) {
        std::vector<std::pair<CString, const boost::shared_ptr<CProperty>*>> held;
        for (const wchar_t* name : {L"D", L"M", L"T"}) held.emplace_back(name, &set->FindProperty(name));
        const CProperties::Map* const map = &set->GetMap();
        for (int round = 0; round < 40; ++round) {
            set->AddProperty(Property(FormatText(L"%c%d", L"AGNZ"[round % 4], round), CDataBox(round)));
            if (round % 3 == 0) set->RemoveProperty(FormatText(L"%c%d", L"AGNZ"[round % 4], round));
        }
        set->RemoveProperty(L"M");
        held.erase(held.begin() + 1);

        for (const auto& [name, entry] : held) {
            EXPECT_EQ(entry, &set->FindProperty(name)) << ToUtf8(name);
            EXPECT_EQ((*entry)->GetName(), name);
        }
        EXPECT_EQ(map, &set->GetMap());
        EXPECT_EQ(set->GetMap().size(), 28u);
        EXPECT_TRUE(std::ranges::is_sorted(set->GetMap(), {}, [](const auto& entry) { return entry.first.View(); }));
    }
    EXPECT_EQ(read.FindProperty(L"D")->GetValue().GetShort(), 2);
}

// Names come and go at random, as an editor's changes would bring them: the set answers as an ordered map of the same
// names would, and every entry that stays is where it was found.
TEST(Properties, AnswersAsAnOrderedMapWhateverComesAndGoes) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 20; ++trial) {
        CProperties set;
        if (trial % 2) set.ReadXml(LR"(<ps><p t="K5" v="50031"/><p t="K1" v="50032"/><p t="K9" v="50033"/></ps>)");
        std::map<CString, const boost::shared_ptr<CProperty>*> model;
        for (const auto& [name, property] : set.GetMap()) model.emplace(name, &set.FindProperty(name));
        for (int step = 0; step < 200; ++step) {
            const CString name = FormatText(L"K%d", static_cast<int>(random() % 12));
            if (random() % 3) {
                set.AddProperty(Property(name, CDataBox(step)));
                model.try_emplace(name, &set.FindProperty(name));
            } else {
                set.RemoveProperty(name);
                model.erase(name);
            }
            ASSERT_EQ(set.GetMap().size(), model.size());
            auto expected = model.begin();
            for (const auto& entry : set.GetMap()) {
                ASSERT_EQ(entry.first, expected->first);
                ASSERT_EQ(&entry.second, expected->second);
                ASSERT_EQ(&set.FindProperty(entry.first), expected->second);
                ++expected;
            }
        }
        const CProperties copy = set;
        EXPECT_EQ(XmlOf(copy), XmlOf(set));
    }
}

// A set that held properties once reads more as one that always held some.
TEST(Properties, ASetEmptiedByRemovalReadsAsAnyOther) {
    for (const std::vector<const wchar_t*>& names : {std::vector{L"B"}, std::vector{L"B", L"A"}}) {
        CProperties set;
        for (const wchar_t* name : names) set.AddProperty(Property(name, CDataBox(1)));
        for (const wchar_t* name : names) set.RemoveProperty(name);
        ASSERT_TRUE(set.GetMap().empty());

        EXPECT_EQ(set.ReadXml(LR"(<ps><p t="C" v="50033"/><p t="A" v="50032"/></ps>)"), 1);
        EXPECT_EQ(XmlOf(set), LR"(<ps><p t="A" v="50032"/><p t="C" v="50033"/></ps>)") << names.size();
        EXPECT_EQ(set.FindProperty(L"A")->GetValue().GetShort(), 2) << names.size();
    }
}

TEST(Properties, ACopySharesThePropertiesAndCopyFromDoesNot) {
    CProperties source;
    source.ReadXml(LR"(<ps><p t="A" v="50031"/><p t="B" v="50032"/></ps>)");
    const CProperties shallow = source;
    CProperties deep;
    deep.AddProperty(Property(L"B", CDataBox(7)));
    deep.CopyFrom(source);

    source.FindProperty(L"A")->SetTextValue(L"new");

    EXPECT_EQ(shallow.FindProperty(L"A")->GetValue().GetString(), L"new");
    EXPECT_EQ(XmlOf(deep), LR"(<ps><p t="A" v="50031"/><p t="B" v="50037"/></ps>)");
}

TEST(Properties, APropertyThatWasReadOutlivesItsSet) {
    boost::shared_ptr<CProperty> kept;
    {
        CProperties set;
        set.ReadXml(LR"(<ps><p t="A" v="50031"/><p t="B" v="5005text"/></ps>)");
        set.GetProperty(kept, L"B");
    }
    EXPECT_EQ(kept->GetValue().GetString(), L"text");
}

TEST(Properties, SetsThatWereReadShareTheirNames) {
    CProperties first;
    CProperties second;
    first.ReadXml(LR"(<ps><p t="NAME" v="0"/></ps>)");
    second.ReadXml(LR"(<ps><p t="NAME" v="0"/></ps>)");

    EXPECT_EQ(static_cast<const void*>(first.FindProperty(L"NAME")->GetName().GetString()),
              second.FindProperty(L"NAME")->GetName().GetString());
}

TEST(Properties, ReadsMoreNamesThanAreShared) {
    constexpr size_t kCount = 5000;
    CString text = L"<ps>";
    for (size_t i = 0; i < kCount; ++i) AppendFormat(text, LR"(<p t="N%04d" v="5003%d"/>)", i, i);
    text += L"</ps>";

    CProperties set;
    set.ReadXml(text);

    EXPECT_EQ(XmlOf(set), text);
}

}  // namespace
}  // namespace TevGis::Data
