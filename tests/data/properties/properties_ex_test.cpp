#include "data/properties/properties_ex.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "foundation/xml/xml_stream.h"
#include "tests/support/temp_folder.h"

namespace TevGis::Data {
namespace {

boost::shared_ptr<CPropertyEx> Property(const CString& key, int order = kNoOrder) {
    auto property = boost::make_shared<CPropertyEx>();
    property->SetName(key);
    property->SetOrder(order);
    return property;
}

boost::shared_ptr<CPropertiesEx> SetOf(const CString& properties) {
    auto set = boost::make_shared<CPropertiesEx>();
    set->ReadXml(LR"(<ppsEx v="2"><ct o="1">)" + properties + L"</ct></ppsEx>");
    return set;
}

bool HasKey(const CPropertiesEx& set, std::wstring_view key) {
    boost::shared_ptr<CPropertyEx> property;
    return set.FindProperty(property, key) != nullptr;
}

// Each property's key and order, such as "A1 B2 ".
CString Outline(const CCategory& category) {
    CString text;
    for (const auto& property : category.GetProperties()) {
        AppendFormat(text, L"%s%d ", property->GetName(), property->GetOrder());
    }
    return text;
}

TEST(Category, NumbersNewPropertiesAndRefusesATakenKeyOrOrder) {
    CCategory category;
    EXPECT_EQ(XmlTextOf(category), LR"(<ct mn="0" md="0" o="-1"></ct>)");
    EXPECT_EQ(category.GetMaxPropertyOrder(), 0);

    const auto repeatedKey = Property(L"A");
    for (const auto& property :
         {Property(L"A"), Property(L"B", 5), Property(L"C"), repeatedKey, Property(L"D", 5), Property(L"a", 3)}) {
        category.AddProperty(property);
    }

    EXPECT_EQ(Outline(category), L"A1 B5 C6 a3 ");
    EXPECT_EQ(category.GetMaxPropertyOrder(), 6);
    EXPECT_EQ(repeatedKey->GetOrder(), kNoOrder);
}

TEST(Category, CreatePropertyExAppendsARequiredProperty) {
    const auto category = boost::make_shared<CCategory>();
    category->AddProperty(Property(L"A", 4));
    const std::vector pickList = {std::pair(CDataBox(L"x"), CDataBox(1)), std::pair(CDataBox(L"y"), CDataBox(2))};

    boost::shared_ptr<CPropertyEx> made;
    CreatePropertyEx(made, category, L"K", 7, 8, 9, CDataBox(1), CDataBox(2), CDataBox(3), CDataBox(4), 6, &pickList,
                     L"D", nullptr);

    EXPECT_EQ(Outline(*category), L"A4 K5 ");
    EXPECT_EQ(XmlTextOf(*made),
              LR"(<pEx nms="" t="K" v="50031" dv="50033" ro="6" h="0" fc="0" mn="8" md="9" o="5" et="7" im="" rxv="")"
              LR"( p="" irq="1" hv="50032" dhv="50034" dpd="0" dpe="0" dpo="0" dpt="0" dps="" ctrl="" dep="D" ly="0")"
              LR"( bsp="" cIPc="" cIPs="1" cIPd="1" cIPg="0" cIPr="" cIPa=""><cs><c v="5005x"  hv="50031" o="1")"
              LR"( id="-1"/><c v="5005y"  hv="50032" o="2" id="-1"/></cs></pEx>)");
}

TEST(Category, HasNoOwnerOnceItsSetIsGone) {
    auto set = SetOf(LR"(<pEx t="A" o="1"/>)");
    const auto category = set->GetCategories()[0];
    CCategory copy;
    category->CopyTo(copy);
    const CPropertiesEx sharing = *set;

    set.reset();
    category->AddProperty(Property(L"B"));
    category->RemoveProperty(category->GetProperties()[0]);
    copy.AddProperty(Property(L"C"));

    EXPECT_EQ(Outline(*category), L"B2 ");
    EXPECT_EQ(Outline(copy), L"A1 C2 ");
    EXPECT_TRUE(HasKey(sharing, L"A"));
    EXPECT_FALSE(HasKey(sharing, L"B"));
}

TEST(PropertiesEx, OwnedCategoriesKeepTheKeyIndexCurrent) {
    CPropertiesEx set;
    const auto category = boost::make_shared<CCategory>();
    category->AddProperty(Property(L"Early"));
    set.AddCategory(category);
    category->AddProperty(Property(L"Late"));
    EXPECT_FALSE(HasKey(set, L"Early"));
    EXPECT_TRUE(HasKey(set, L"Late"));

    set.RebuildKeyIndex();
    category->RemoveProperty(category->GetProperties()[1]);
    EXPECT_TRUE(HasKey(set, L"Early"));
    EXPECT_FALSE(HasKey(set, L"Late"));

    set.RemoveCategory(category);
    category->AddProperty(Property(L"Orphan"));
    EXPECT_TRUE(set.GetPropertyMap().empty());
    EXPECT_TRUE(set.GetCategoryMap().empty());
}

TEST(PropertiesEx, ReadingKeepsTheFirstOfEachOrderAndKey) {
    CPropertiesEx set;
    ASSERT_EQ(set.ReadXml(LR"(<ppsEx v="3">
        <ct o="4" mn="11"><pEx t="A" v="50031"/><pEx t="SameOrder"/><pEx t="A" o="2"/><pEx t="B" o="-1"/></ct>
        <ct o="4"><pEx t="Dropped"/></ct>
        <ct o="1"><pEx t="A" v="50032" o="9"/></ct>
        <ct o="-1"/></ppsEx>)"),
              1);

    const auto& categories = set.GetCategories();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0]->GetNameText(), L"11");
    EXPECT_EQ(Outline(*categories[0]), L"A0 B1 ");
    EXPECT_EQ(Outline(*categories[1]), L"A9 ");
    EXPECT_EQ(set.GetMaxCategoryOrder(), 5);
    EXPECT_EQ(set.GetMaxPropertyOrder(), 1);
    EXPECT_EQ(set.GetInt(L"A", 0, 0), 1);
    EXPECT_FALSE(HasKey(set, L"Dropped"));

    EXPECT_EQ(set.ReadXml(L"<other/>"), 0);
    EXPECT_EQ(XmlTextOf(set), LR"(<ppsEx v="3"></ppsEx>)");
    EXPECT_FALSE(HasKey(set, L"A"));
}

TEST(PropertiesEx, GettersConvertOrFallBack) {
    const auto set = SetOf(LR"(<pEx t="X" v="50012.75" hv="501070000" o="1"/><pEx t="Null" o="2"/>)");
    CString text;

    EXPECT_EQ(set->GetDouble(L"X", 9.0, 0), 2.75);
    EXPECT_EQ(set->GetInt(L"X", 9, 0), 2);
    EXPECT_EQ(set->GetLong(L"X", 9, 1), 70000);
    EXPECT_EQ(set->GetString(text, L"X", L"none", 0), L"2.75000000");
    EXPECT_EQ(set->GetDouble(L"x", 9.0, 0), 9.0);
    EXPECT_EQ(set->GetString(text, L"Null", L"none", 1), L"none");
}

TEST(PropertiesEx, CopyToGivesTheTargetItsOwnCategories) {
    const auto source = SetOf(LR"(<pEx t="A" v="50031" o="1"/>)");
    const auto target = SetOf(LR"(<pEx t="Old"/>)");
    source->SetVersion(5);

    source->CopyTo(*target);
    EXPECT_EQ(XmlTextOf(*target), XmlTextOf(*source));
    EXPECT_FALSE(HasKey(*target, L"Old"));

    target->GetCategories()[0]->AddProperty(Property(L"New"));
    target->SetTagOfAll(7);
    EXPECT_TRUE(HasKey(*target, L"New"));
    EXPECT_FALSE(HasKey(*source, L"New"));
    EXPECT_EQ(target->GetCategories()[0]->GetProperties()[0]->GetTag(), 7);
    EXPECT_EQ(source->GetPropertyMap().at(L"A")->GetTag(), 0);
}

TEST(PropertiesEx, TakesOnlyCompleteValuesThatThePickListAllows) {
    const auto set = SetOf(
        LR"(<pEx t="Free" o="1" irq="1"/><pEx t="Half" o="2"/>
        <pEx t="Listed" o="3"><cs><c hv="50032"/></cs></pEx>
        <pEx t="Unlisted" o="4"><cs><c v="50032" hv="50033"/></cs></pEx>)");
    EXPECT_EQ(set->AreRequirementsMet(), 0);

    set->TakeValuesFrom({});
    set->TakeValuesFrom(
        SetOf(LR"(<pEx t="Free" o="1" v="50031" hv="50032"/><pEx t="Half" o="2" v="50031"/>
        <pEx t="Listed" o="3" v="50031" hv="50032"/><pEx t="Unlisted" o="4" v="50031" hv="50032"/>
        <pEx t="Foreign" o="5" v="50031" hv="50032"/>)"));

    for (const auto& [key, isTaken] :
         {std::pair(L"Free", true), {L"Half", false}, {L"Listed", true}, {L"Unlisted", false}, {L"Foreign", false}}) {
        EXPECT_EQ(set->GetInt(key, 0, 0), isTaken ? 1 : 0) << key;
        EXPECT_EQ(set->GetInt(key, 0, 1), isTaken ? 2 : 0) << key;
    }
    EXPECT_EQ(set->AreRequirementsMet(), 1);
}

TEST(PropertiesEx, SavesToAFileAndLoadsIt) {
    const TempFolder folder;
    const auto saved = SetOf(LR"(<pEx t="a&quot;b" v="5005x" nms="Name"/>)");
    ASSERT_EQ(saved->SaveToFile(folder.Path("set.xml")), 1);
    EXPECT_EQ(saved->SaveToFile(folder.Path("missing/set.xml")), 0);

    CPropertiesEx loaded;
    EXPECT_EQ(loaded.LoadFromFile(folder.Path("set.xml")), 1);
    EXPECT_EQ(loaded.LoadFromFile(folder.Write("broken.xml", "<ppsEx>")), 0);
    EXPECT_EQ(XmlTextOf(loaded), XmlTextOf(*saved));
}

}  // namespace
}  // namespace TevGis::Data
