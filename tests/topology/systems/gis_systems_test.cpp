/*
 * Checks how the systems of a drawing are read from its stored text, changed and written back, and
 * how their layers reach the drawing. Loading replaces the whole set, and saving is refused after
 * a load that failed or when the new text could not be read again, so the stored text survives.
 * Layer names are first settled in the set, and the layers are then created, renamed or switched
 * in the drawing. The manager at the end keeps one set for each working database and drops it with
 * the document.
 */
#include "topology/systems/gis_systems.h"

#include <boost/make_shared.hpp>
#include <gmock/gmock.h>

#include "foundation/cad/layer_helper.h"
#include "foundation/store/dictionary_storage.h"
#include "kestil/exceptions.h"
#include "tests/support/drawing_test.h"
#include "tests/support/example_support.h"
#include "topology/systems/system_manager.h"

using namespace TevGis::System;
using testing::ElementsAre;
using testing::HasSubstr;
using TevGis::Data::CDataBox;

namespace {

class GisSystemsTest : public DrawingTest {
protected:
    static void Store(std::wstring_view text) { StoreText(kSystemsDictionary, kSystemsKey, text); }

    static CString Stored() {
        CString text;
        CDictionaryStorage(AcDb::kForRead).ReadText(kSystemsDictionary, kSystemsKey, text);
        return text;
    }

    // Replaces the set by one that holds the given elements and returns its first system. The
    // reference belongs to the set, so do not keep it across another Read.
    CGisSystem& Read(std::wstring_view element) {
        m_systems.ReadXmlText(CString(L"<gisSystems>") + element + L"</gisSystems>");
        return *m_systems.GetSystemList().at(0);
    }

    static std::vector<CString> LayerNames(const CGisSystem& system) {
        std::vector<CString> names;
        for (const auto& layer : system.GetLayerList()) names.push_back(layer->GetName());
        return names;
    }

    CGisSystems m_systems;
};

// Kept exactly as Save writes it, since the test compares character by character: the order of
// attributes, the escapes and the encoded forms, =C3=9F for ß and =3D for the equals sign, all
// count.
constexpr std::wstring_view kFullText =
    LR"(<gisSystems nextId="4" version="1" exploded="0">)"
    LR"(<gisSystem id="3" guid="G&quot;" name="Stra=C3=9Fe &amp; Weg" description="a=3Db" layerBaseName="KAN" )"
    LR"(topologyType="polygon" systemFunction="2" active="1" visible="0" exploded="1"><layers>)"
    LR"(<layer reference="A&lt;" name="KAN=C3=84" color="5" lineType="DASHED" msgUI="7" plottable="0" hidden="1"/>)"
    LR"(</layers><sysRepository><repositoryEntry refId="r"><x a="&amp;"/></repositoryEntry></sysRepository>)"
    LR"(<systemProperties><ppsEx v="0"></ppsEx></systemProperties></gisSystem></gisSystems>)";

}  // namespace

TEST_F(GisSystemsTest, WhatIsReadIsWrittenBack) {
    Store(kFullText);
    ASSERT_EQ(m_systems.Load(), 1);
    CGisSystem* system = m_systems.FindSystemByName(L"STRAßE & WEG");
    ASSERT_EQ(system, m_systems.FindSystemByGuid(L"G\""));
    EXPECT_EQ(system->FindLayer(L"A<")->GetName(), L"KANÄ");

    Store(L"");
    const size_t undoRecords = Database()->undoRecordCount();
    ASSERT_EQ(m_systems.Save(), 1);
    EXPECT_EQ(Stored(), kFullText);
    // Saving leaves no undo record, and recording has to be on again afterwards.
    EXPECT_EQ(Database()->undoRecordCount(), undoRecords);
    EXPECT_TRUE(Database()->undoRecording());

    system->SetPropertyValue(L"slope", CDataBox(1.5));
    ASSERT_EQ(m_systems.SaveFile(Folder().Path("systems.xml")), 1);
    CGisSystems fromFile;
    ASSERT_EQ(fromFile.LoadFile(Folder().Path("systems.xml")), 1);
    CDataBox value;
    EXPECT_EQ(fromFile.FindSystemById(3)->GetPropertyValue(value, L"slope").GetDouble(), 1.5);
}

TEST_F(GisSystemsTest, AbsentAndVoidTextsLoadAsNoSystems) {
    CString xml;
    EXPECT_EQ(m_systems.Load(), 1);
    m_systems.WriteXml(xml);
    EXPECT_EQ(xml, LR"(<gisSystems nextId="0" version="1" exploded="1"></gisSystems>)");

    // nullData counts as no systems and not as damage, so saving may replace it.
    Store(L"nullData");
    EXPECT_EQ(m_systems.Load(), 1);
    EXPECT_EQ(m_systems.Save(), 1);
    EXPECT_EQ(Stored(), LR"(<gisSystems nextId="1" version="1" exploded="1"></gisSystems>)");
    EXPECT_EQ(Printed(), "");
}

TEST_F(GisSystemsTest, ATextThatCouldNotBeReadIsNeverOverwritten) {
    // The first system is complete and the second lacks its end tag; neither is taken over, so a
    // partial set cannot be saved over the text.
    const CString damaged = LR"(<gisSystems><gisSystem id="1"/><gisSystem id="2"></gisSystems>)";
    Store(damaged);
    EXPECT_EQ(m_systems.Load(), 0);
    EXPECT_THAT(Printed(), HasSubstr("TEVGIS_SYSTEMS/SYSTEM_DEFINITION"));
    EXPECT_TRUE(m_systems.GetSystemList().empty());
    EXPECT_EQ(m_systems.Save(), 0);
    EXPECT_EQ(Stored(), damaged);

    const CString newer = LR"(<gisSystems version="2"/>)";
    Store(newer);
    try {
        m_systems.Load();
        ADD_FAILURE() << "a newer version was read";
    } catch (TevGis::ConfigurationFileException* exception) {
        // The exception is thrown as a pointer, so whoever catches it has to free it.
        exception->Delete();
    }
    EXPECT_EQ(m_systems.Save(), 0);
    EXPECT_EQ(Stored(), newer);
}

TEST_F(GisSystemsTest, ATextThatWouldNotReadBackIsNotStored) {
    Store(kFullText);
    m_systems.Load();
    EXPECT_EQ(m_systems.FindSystemById(3)->SetRepositoryEntry(L"r", L"<?xml version=\"1.0\"?><a/>"), 0);
    // An XML declaration is refused at once, but the unclosed element is accepted here and stopped
    // only by Save, as it would make the whole text unreadable.
    EXPECT_EQ(m_systems.FindSystemById(3)->SetRepositoryEntry(L"r", L"<open>"), 1);
    EXPECT_EQ(m_systems.Save(), 0);
    EXPECT_EQ(Stored(), kFullText);
}

TEST_F(GisSystemsTest, OddAttributesAndChildrenOutOfOrder) {
    const CGisSystem& system = Read(
        LR"(<gisSystem systemFunction="-1"><sysRepository><repositoryEntry refId="r">x</repositoryEntry>)"
        LR"(</sysRepository><layers><layer reference="A" name="1"/><layer reference="A" name="2"/></layers></gisSystem>)");
    CString entry;
    // No guid is given, so one of 36 characters is made; the other values fall back to -1 for the
    // missing type and 0 for the negative function.
    EXPECT_EQ(system.GetGuid().GetLength(), 36);
    EXPECT_EQ(system.GetTopologyType(), -1);
    EXPECT_EQ(system.GetSystemFunction(), 0);
    // The entry holds bare text and no element, and comes back empty.
    EXPECT_EQ(system.GetRepositoryEntry(entry, L"r"), L"");
    EXPECT_THAT(LayerNames(system), ElementsAre(L"1", L"2"));
    EXPECT_EQ(system.FindLayer(L"A")->GetName(), L"1");
}

TEST_F(GisSystemsTest, TheChoiceOfTheCurrentSystemOutlastsAReload) {
    const CString both = LR"(<gisSystem id="1" guid="A"/><gisSystem id="2" guid="B" active="1"/>)";
    Read(both);
    EXPECT_EQ(m_systems.GetCurrentSystem()->GetId(), 2);
    m_systems.SetCurrentSystem(1);
    m_systems.SetCurrentSystem(9);
    EXPECT_EQ(m_systems.FindSystemById(2)->GetActive(), 0);

    // The text marks B as active, but the choice made before wins. Once the chosen system is
    // missing there is no current one, even with B marked active.
    Read(both);
    EXPECT_EQ(m_systems.GetCurrentSystem()->GetId(), 1);
    Read(LR"(<gisSystem id="2" guid="B" active="1"/>)");
    EXPECT_EQ(m_systems.GetCurrentSystem(), nullptr);
}

TEST_F(GisSystemsTest, ReplacingADefaultItemKeepsTheOtherProperties) {
    CGisSystem system;
    CString text;
    CDataBox value;
    // An empty item is replaced as well, so one category remains and not two.
    system.SetDefaultRepositoryItem(L"LABEL", L"", 1);
    system.SetDefaultRepositoryItem(L"LABEL", L"first", 1);
    EXPECT_EQ(system.GetDefaultRepositoryItem(text, L"LABEL", 1), L"first");
    EXPECT_EQ(system.GetProperties()->GetCategories().size(), 1u);

    system.SetPropertyValue(L"slope", CDataBox(2.0));
    system.SetDefaultRepositoryItem(L"LABEL", L"second", 1);
    EXPECT_EQ(system.GetPropertyValue(value, L"DEFAULT_REPOITEM_LABEL_1").GetString(), L"second");
    EXPECT_EQ(system.GetPropertyValue(value, L"slope").GetDouble(), 2.0);

    // The copy has properties of its own, so the removal does not reach it.
    CGisSystem copy = system;
    system.RemoveProperty(L"slope");
    EXPECT_TRUE(system.GetPropertyValue(value, L"slope").IsNull());
    EXPECT_EQ(copy.GetPropertyValue(value, L"slope").GetDouble(), 2.0);
}

TEST_F(GisSystemsTest, ADefaultItemThatIsStoredTwiceIsReplacedAsOne) {
    CGisSystem system;
    CString text;
    for (const wchar_t* stale : {L"", L"first"}) {
        CGisSystem other;
        other.SetDefaultRepositoryItem(L"LABEL", stale, 1);
        const auto category = other.GetProperties()->GetCategories().front();
        category->SetOrder(static_cast<int>(system.GetProperties()->GetCategories().size()) + 1);
        system.GetProperties()->AddCategory(category);
    }
    system.SetDefaultRepositoryItem(L"LABEL", L"second", 1);
    EXPECT_EQ(system.GetDefaultRepositoryItem(text, L"LABEL", 1), L"second");
    EXPECT_EQ(system.GetProperties()->GetCategories().size(), 1u);
}

TEST_F(GisSystemsTest, PendingLayersAreNumberedAndCreated) {
    CGisSystem& system = Read(
        LR"(<gisSystem><layers><layer name="A" color="3" hidden="1"/><layer name="A" plottable="1"/>)"
        LR"(<layer name="B_"/><layer name="B_"/><layer/><layer/></layers></gisSystem>)");
    system.SetPendingLayers(1);
    m_systems.ApplyPendingLayers();
    // One number runs through all the repeated names: the second A takes 0, the second B_ takes 1
    // without another underscore, and the second empty name becomes TEV_2. The first of each stays
    // as it is.
    EXPECT_THAT(LayerNames(system), ElementsAre(L"A", L"A_0", L"B_", L"B_1", L"", L"TEV_2"));

    // Showing the system leaves a layer off that is marked hidden; hiding it turns off the others
    // too.
    system.SetVisible(1);
    EXPECT_TRUE(CLayerRecordPtr(L"A", AcDb::kForRead)->isOff());
    EXPECT_EQ(CLayerRecordPtr(L"A", AcDb::kForRead)->color().colorIndex(), 3);
    EXPECT_FALSE(CLayerRecordPtr(L"A", AcDb::kForRead)->isPlottable());
    EXPECT_FALSE(CLayerRecordPtr(L"A_0", AcDb::kForRead)->isOff());
    system.SetVisible(0);
    EXPECT_TRUE(CLayerRecordPtr(L"A_0", AcDb::kForRead)->isOff());

    EXPECT_EQ(system.DeleteLayersFromDrawing(), 1);
    EXPECT_FALSE(system.GetLayerList()[1]->ExistsInDrawing());
}

TEST_F(GisSystemsTest, TemplatesAddAndRenameLayers) {
    const ExampleSupport support;
    CGisSystem& system = Read(
        LR"(<gisSystem id="3" layerBaseName="KAN" topologyType="line"><layers>)"
        LR"(<layer reference="DIONICA" name="old pipes"/></layers></gisSystem>)");
    m_systems.AddMissingLayersToAll();
    // The name joins the base name KAN, the template's BOREHOLES and the system's id 3. The
    // existing layer keeps its old name until the templates are applied and the drawing is
    // updated.
    EXPECT_EQ(system.FindLayer(L"BOREHOLE")->GetName(), L"KAN_BOREHOLES_3");
    EXPECT_EQ(system.CreateMissingLayers(), 1);
    EXPECT_EQ(system.CreateMissingLayers(), 0);

    // While another layer has the new name, the rename fails and stays pending.
    const CGisSystemLayer& pipes = *system.FindLayer(L"DIONICA");
    CGisSystems::ApplyLayerTemplates(&system);
    CLayerHelper().AddLayer(L"KAN_PIPES_3", 1, false, L"Continuous", false, false, false);
    EXPECT_FALSE(system.UpdateLayersInDrawing());
    EXPECT_EQ(pipes.GetName(), L"old pipes");

    // With the name free, the pending rename goes through and the old record is gone.
    CLayerHelper().DeleteLayer(L"KAN_PIPES_3");
    EXPECT_TRUE(system.UpdateLayersInDrawing());
    EXPECT_EQ(pipes.GetName(), L"KAN_PIPES_3");
    EXPECT_EQ(pipes.GetPendingName(), L"");
    EXPECT_TRUE(pipes.ExistsInDrawing());
    EXPECT_FALSE(CLayerRecordPtr(L"old pipes", AcDb::kForRead));
}

TEST_F(GisSystemsTest, ALayerThatTheDrawingRefusesIsNotCountedAsCreated) {
    CGisSystem& system = Read(
        LR"(<gisSystem id="3" layerBaseName="KAN"><layers>)"
        LR"(<layer reference="PIPES" name="pipes"/><layer reference="ODD" name="a&lt;b"/></layers></gisSystem>)");
    const CGisSystemLayer& odd = *system.FindLayer(L"ODD");
    // The escaped character arrives as <, which a layer name may not contain, so the drawing
    // refuses this layer.
    ASSERT_EQ(odd.GetName(), L"a<b");
    EXPECT_EQ(odd.CreateIfMissing(), 0);
    EXPECT_FALSE(odd.ExistsInDrawing());
    // The result is 0 although PIPES is in the drawing afterwards, so 0 does not mean that none of
    // the layers exist there.
    EXPECT_EQ(system.CreateMissingLayers(), 0);
    EXPECT_TRUE(system.FindLayer(L"PIPES")->ExistsInDrawing());
}

TEST_F(GisSystemsTest, TheManagerKeepsASetForEachWorkingDatabaseAndDropsThoseOfAClosedDocument) {
    CSystemManager* manager = CSystemManager::GetInstance();
    AcApDocument* town = OpenSampleDrawing("town.dxf");
    // Weak pointers leave the ownership to the manager, so they expire when it drops the sets of
    // the closed document.
    const boost::weak_ptr<CGisSystems> ofTown = manager->GetSystems();
    std::vector<CGisSystem*> systems;
    manager->CollectSystems(systems);
    manager->CollectSystems(systems);
    std::vector<CString> names;
    for (const CGisSystem* system : systems) names.push_back(system->GetName());
    EXPECT_THAT(names, ElementsAre(L"Sewer", L"Storm", L"Sewer", L"Storm"));

    AcDbDatabase side;
    // The side database has no systems, and its set is kept under the current document, so both
    // sets go when that one closes.
    acdbHostApplicationServices()->setWorkingDatabase(&side);
    const boost::weak_ptr<CGisSystems> ofSide = manager->GetSystems();
    EXPECT_NE(ofSide.lock(), ofTown.lock());
    EXPECT_EQ(manager->FindSystemByName(L"Sewer"), nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(town->database());
    EXPECT_EQ(manager->GetSystems(), ofTown.lock());

    NewDrawing();
    acDocManagerPtr()->closeDocument(town);
    EXPECT_TRUE(ofTown.expired());
    EXPECT_TRUE(ofSide.expired());
    OpenSampleDrawing("town.dxf");
    EXPECT_EQ(manager->GetCurrentSystem()->GetName(), L"Sewer");
}

TEST_F(GisSystemsTest, TheManagerKeepsASetForEachDocumentUntilToldToReload) {
    CSystemManager* manager = CSystemManager::GetInstance();
    AcApDocument* first = Document();
    // Null stands for the current system, and this drawing has none.
    EXPECT_FALSE(CSystemManager::IsLineSystem(nullptr));

    OpenSampleDrawing("town.dxf");
    EXPECT_EQ(manager->GetCurrentSystem()->GetName(), L"Sewer");
    EXPECT_TRUE(CSystemManager::IsNetworkLineSystem(nullptr));
    EXPECT_TRUE(CSystemManager::IsFunction0LineSystem(manager->FindSystemByName(L"storm")));

    acDocManagerPtr()->setCurDocument(first);
    // The set of the first document is already loaded, so the new text is not seen until a step
    // named sm reloads it; a step named other changes nothing.
    Store(LR"(<gisSystems><gisSystem active="1" topologyType="LINE" systemFunction="10000"/></gisSystems>)");
    manager->LoadStep(boost::make_shared<CString>(L"other"), L"");
    EXPECT_EQ(manager->GetCurrentSystem(), nullptr);
    manager->LoadStep(boost::make_shared<CString>(L"sm"), L"");
    EXPECT_TRUE(CSystemManager::IsAxisLineSystem(nullptr));
    EXPECT_FALSE(CSystemManager::IsNetworkLineSystem(nullptr));
}
