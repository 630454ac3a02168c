/*
 * Checks how a property is written as one XML element and read back, comparing whole attribute
 * strings so that a changed order or default shows up. Read parses a text and passes the
 * document's root to ReadXml, while XmlTextOf gives the text for the opposite direction. Later
 * cases cover lists, display names and copying.
 */
#include "data/properties/property_ex.h"

#include <gtest/gtest.h>

#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {
namespace {

CPropertyEx Read(const CString& text) {
    const CXmlDocument xml(text);
    CPropertyEx property;
    property.ReadXml(xml.Root());
    return property;
}

TEST(PropertyEx, WritesEveryAttributeOfANewProperty) {
    CPropertyEx property;
    property.SetName(L"K");

    EXPECT_EQ(XmlTextOf(property),
              LR"(<pEx nms="" t="K" v="0" dv="0" ro="0" h="0" fc="0" mn="0" md="0" o="-1" et="0" im="" rxv="" p="")"
              LR"( irq="0" hv="0" dhv="0" dpd="0" dpe="0" dpo="0" dpt="0" dps="" ctrl="" dep="" ly="0" bsp="")"
              LR"( cIPc="" cIPs="1" cIPd="1" cIPg="0" cIPr="" cIPa=""></pEx>)");
}

TEST(PropertyEx, EveryAttributeComesBackAsItWasStored) {
    const CString text =
        LR"(<pEx nms="n=3D" t="k=&quot;" v="5005=C3=A9" dv="50031" ro="2" h="3" fc="4" mn="-5" md="6" o="7" et="8")"
        LR"( im="i&lt;" rxv="r=3D" p="p&amp;" irq="9" hv="501010" dhv="500311" dpd="12" dpe="13" dpo="14" dpt="15")"
        LR"( dps="-1;16;" ctrl="c&lt;" dep="d&apos;" ly="17" bsp="b&gt;" cIPc="C&amp;" cIPs="18" cIPd="19" cIPg="20")"
        LR"( cIPr="B&quot;;A;" cIPa="&lt;;a;"><cs></cs></pEx>)";

    const CPropertyEx property = Read(text);

    EXPECT_EQ(XmlTextOf(property), text);
    EXPECT_EQ(property.GetName(), L"k=\"");
    EXPECT_EQ(property.GetPOrName(), L"p&");
    EXPECT_EQ(property.GetValue().GetString(), L"é");
    // The stored text is a type tag followed by the value: 501010 splits into 5010 and 10.
    EXPECT_EQ(property.GetHiddenValue().GetLong(), 10);
    EXPECT_EQ(property.GetDescriptionText(), L"6");
    EXPECT_EQ(property.GetCIPd(), 19);
}

TEST(PropertyEx, ListsDropEmptyPiecesAndSetsAreSorted) {
    const CPropertyEx property = Read(LR"(<pEx t="K" dps="3;1;;3;a" cIPr="B;;A;B" cIPa="b;B;b;"/>)");

    // In dps the empty piece is dropped, the second 3 merges with the first and "a" counts as 0,
    // which leaves 0, 1 and 3. The cIPr list keeps its order and its duplicate B.
    EXPECT_EQ(property.GetDps(), (std::set{0, 1, 3}));
    EXPECT_EQ(property.GetCIPr(), (CStringArray{L"B", L"A", L"B"}));
    EXPECT_EQ(property.GetCIPa(), (std::set<CString>{L"B", L"b"}));
    EXPECT_EQ(property.GetOrder(), 0);
    EXPECT_EQ(property.GetPOrName(), L"K");
    EXPECT_FALSE(property.GetConstraints());
}

TEST(PropertyEx, AnOwnNameIsStoredOnlyWithoutAMessage) {
    const CPropertyEx named = Read(LR"(<pEx mn="12" nms="X"/>)");

    EXPECT_EQ(named.GetDisplayName(), L"X");
    // With message number 12 the name X is left out when writing, so the second read can only show
    // the number.
    EXPECT_EQ(Read(XmlTextOf(named)).GetDisplayName(), L"12");
}

TEST(PropertyEx, CopyToMakesANewPickListOrKeepsTheTargets) {
    const CPropertyEx source = Read(LR"(<pEx t="K"><cs><c v="50031" o="1"/></cs></pEx>)");
    CPropertyEx target;

    source.CopyTo(target);
    EXPECT_EQ(XmlTextOf(target), XmlTextOf(source));
    const auto pickList = target.GetConstraints();
    EXPECT_NE(pickList->GetList()[0], source.GetConstraints()->GetList()[0]);

    CPropertyEx().CopyTo(target);
    EXPECT_EQ(target.GetName(), L"");
    // A source without a pick list still overwrites the name, but the target keeps the very same
    // pick list object.
    EXPECT_EQ(target.GetConstraints(), pickList);
}

}  // namespace
}  // namespace TevGis::Data
