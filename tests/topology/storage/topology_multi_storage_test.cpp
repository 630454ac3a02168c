/*
 * Checks how the storages of a drawing are kept and stepped back: the auxiliary topology is loaded
 * on first access, one for each document and database, while the network is reloaded or restored
 * through its undo storage. A step has a name and the text that the drawing held when it was
 * recorded.
 */
#include <gmock/gmock.h>

#include "tests/support/network_test.h"
#include "topology/storage/name_set.h"
#include "topology/storage/undo_storage.h"

namespace TevGis::Topology {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class MultiStorageTest : public NetworkTest {
protected:
    static auto Name(std::wstring_view name) { return boost::make_shared<CString>(name); }

    static void StoreOneAuxPoint() {
        // The point goes through the network, which keeps it too, so a test must look for it in
        // the auxiliary storage.
        AddNode(L"P", {});
        StoreText(kAuxTopologyDictionary, kTopologyKey, TopologyXml(Network()));
    }

    CTopologyMultiStorage& storages = *CTopologyMultiStorage::GetInstance();
};

TEST_F(MultiStorageTest, LoadsTheAuxiliaryTopologyOnFirstAccessOnly) {
    const auto storage = storages.GetAuxStorage();
    EXPECT_THAT(Printed(), MatchesRegex("\n===Loading AUX topology database step [0-9A-F-]{36}==="));
    EXPECT_EQ(storages.GetAuxUndoStorage()->GetStepCount(), 1);

    StoreOneAuxPoint();
    EXPECT_EQ(storages.GetAuxStorage(), storage);
    EXPECT_THAT(storage->GetNodeMap(), IsEmpty());
    EXPECT_EQ(Printed(), "");
}

TEST_F(MultiStorageTest, KeepsAnAuxiliaryTopologyForEachDocumentAndDatabase) {
    AcApDocument* first = Document();
    // Weak pointers, since a shared one held here would keep the storage alive past the closing of
    // its document.
    const boost::weak_ptr<CTopologyStorage> ofFirst = storages.GetAuxStorage();
    AcDbDatabase side;
    acdbHostApplicationServices()->setWorkingDatabase(&side);
    const boost::weak_ptr<CTopologyStorage> ofSide = storages.GetAuxStorage();
    EXPECT_NE(ofSide.lock(), ofFirst.lock());

    NewDrawing();
    EXPECT_NE(storages.GetAuxStorage(), ofFirst.lock());
    acDocManagerPtr()->setCurDocument(first);
    EXPECT_EQ(storages.GetAuxStorage(), ofFirst.lock());

    acDocManagerPtr()->closeDocument(first);
    EXPECT_TRUE(ofFirst.expired());
    EXPECT_TRUE(ofSide.expired());
}

TEST_F(MultiStorageTest, AnUnknownStepRestoresTheOldestEvenOnFirstAccess) {
    StoreOneAuxPoint();
    // The first access loads the stored point and records it as a step; the unknown name then
    // falls back to this one, the oldest.
    storages.RestoreStep(Name(L"aux_topology"), L"unknown");
    EXPECT_THAT(Printed(), testing::StartsWith("\n===Loading aux topology database step unknown"));
    EXPECT_TRUE(CurrentAuxStorage().FindNodeRef(L"P"));
}

TEST_F(MultiStorageTest, ReportsADamagedAuxiliaryTopology) {
    StoreText(kAuxTopologyDictionary, kTopologyKey, L"<tpl><ns>");
    storages.GetAuxStorage();
    EXPECT_THAT(Printed(), HasSubstr("TEVX_AUXTOPOLOGY"));
}

TEST_F(MultiStorageTest, RecordsAndRestoresStepsOfTheNetwork) {
    AddNode(L"A", {})->SetName(L"MH");
    storages.LoadStep(Name(kNetworkTopologyName), L"nothing stored");
    EXPECT_EQ(Printed(), "\n===Loading topology database step nothing stored");
    StoreNetwork();
    AddNode(L"B", {});
    // SM does not name the network topology, so nothing is reloaded and B, which was not stored,
    // stays.
    storages.LoadStep(Name(L"SM"), L"other");
    EXPECT_EQ(Network().GetNodeMap().size(), 2u);

    storages.LoadStep(Name(kNetworkTopologyName), L"stored");
    EXPECT_FALSE(FindNetworkNode(L"B"));
    EXPECT_TRUE(Network().GetNodeNameSet()->IsNameUsed(L"MH"));

    // This step was recorded before anything was stored, so restoring it empties the network and
    // returns 0.
    EXPECT_EQ(storages.RestoreNetworkStorage(L"nothing stored"), 0);
    EXPECT_FALSE(FindNetworkNode(L"A"));
    storages.RestoreStep(Name(kNetworkTopologyName), L"stored");
    EXPECT_TRUE(FindNetworkNode(L"A"));
}

TEST_F(MultiStorageTest, RecordsAStepWithoutANetworkStorage) {
    StoreNetwork();
    storages.SetNetworkStorage({});
    storages.LoadStep(Name(kNetworkTopologyName), L"step");
    // The network was stored empty, so the step has just the two empty lists.
    EXPECT_EQ(*storages.GetNetworkUndoStorage()->FindStep(L"step"), L"<tpl><ns></ns><ss></ss></tpl>");
    EXPECT_EQ(storages.RestoreNetworkStorage(L"step"), 0);
}

}  // namespace
}  // namespace TevGis::Topology
