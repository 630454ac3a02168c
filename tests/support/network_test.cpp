/*
 * Gives each test a fresh network and the means to fill it. The constructor swaps a new storage
 * into the shared multi-storage, and the helpers work on whatever that holds now. Each node or
 * section is first drawn in model space, then entered in a storage together with its object id;
 * StoreNetwork writes the network to the drawing as XML.
 */
#include "tests/support/network_test.h"

#include <sstream>

#include "data/definitions/data_api.h"
#include "host/database/entities/line.h"
#include "host/database/entities/point.h"
#include "host/os/format.h"
#include "topology/systems/system_manager.h"

using namespace TevGis;
using namespace TevGis::Topology;

CString TopologyXml(const CTopologyStorage& storage) {
    std::wostringstream out;
    out << L"<tpl><ns>";
    for (const auto& [guid, node] : storage.GetNodeMap()) node->WriteXml(out);
    out << L"</ns><ss>";
    for (const auto& [guid, section] : storage.GetSectionMap()) section->WriteXml(out);
    out << L"</ss></tpl>";
    return out.view();
}

NetworkTest::NetworkTest() {
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage(boost::make_shared<CTopologyStorage>());
}

CTopologyStorage& NetworkTest::Network() {
    return *CTopologyMultiStorage::GetInstance()->GetNetworkStorage();
}

NodePtr NetworkTest::AddNode(const CString& guid, const AcGePoint3d& position) {
    auto node = boost::make_shared<CNode>();
    Place(node, guid, position, Network());
    return node;
}

SectionPtr NetworkTest::AddSection(const CString& guid, const NodePtr& start, const NodePtr& end, double radius) {
    auto section = boost::make_shared<CSection>();
    section->SetGuid(guid);
    section->SetStartNodeGuid(start->GetGuid());
    section->SetEndNodeGuid(end->GetGuid());
    // The radius makes the section an arc in the topology only; the entity drawn for it is a
    // straight line between the nodes.
    if (radius != 0.0) section->SetKind(SectionKind::kArc);
    section->SetRadius(radius);
    section->SetObjectId(AddToModelSpace(new AcDbLine(start->GetPosition(), end->GetPosition())));
    for (const NodePtr& node : {start, end}) node->AddConnectedSection(boost::make_shared<CConnectedSection>(guid));
    Network().AddSection(section);
    return section;
}

void NetworkTest::UseSystems(std::wstring_view elements) {
    // The elements go into the XML as they are, and have to be stored before the load step that
    // reads them.
    StoreText(System::kSystemsDictionary, System::kSystemsKey,
              FormatText(L"<gisSystems version=\"1\">%s</gisSystems>", elements));
    System::CSystemManager::GetInstance()->LoadStep(boost::make_shared<CString>(L"SM"), {});
}

void NetworkTest::StoreNetwork() {
    StoreText(kNetworkTopologyDictionary, kTopologyKey, TopologyXml(Network()));
}

void NetworkTest::Place(const NodePtr& node, const CString& guid, const AcGePoint3d& position,
                        CTopologyStorage& storage) {
    // The storage keeps its nodes by GUID, so the node is complete before it is added.
    node->SetGuid(guid);
    node->SetPosition(position);
    node->SetObjectId(AddToModelSpace(new AcDbPoint(position)));
    storage.AddNode(node);
}

void NetworkTest::SetBox(CEntity& entity, std::wstring_view id, const Data::CDataBox& value) {
    // A refused write fails the test but does not stop it.
    EXPECT_TRUE(Data::SetEntityDataById(id, &entity, value)) << "cannot write " << testing::PrintToString(CString(id));
}
