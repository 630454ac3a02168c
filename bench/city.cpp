/*
 * Builds a synthetic sewer network in the current drawing, modelled on the sample town. The
 * constructor takes the town's nodes and sections as patterns, erases what is drawn in model
 * space, installs an empty topology storage and adds the nodes one by one. Sections are left to
 * the caller: AddSection makes and draws one, while SectionValues supplies the values to a caller
 * that creates it another way. All random numbers come from one generator with its default seed,
 * so the order in which they are drawn decides the city. The drawing and the storage are global,
 * and the destructor gives up both.
 */
#include "bench/city.h"

#include <stdexcept>

#include <boost/smart_ptr/make_shared_object.hpp>

#include "foundation/store/dictionary_storage.h"
#include "host/database/block_table.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/line.h"
#include "host/editor/document.h"
#include "host/os/format.h"
#include "host/os/unicode.h"
#include "topology/entities/entity_keys.h"
#include "topology/storage/topology_multi_storage.h"

using namespace TevGis;
using namespace TevGis::Topology;
using Data::CDataBox;

namespace {

constexpr int kSewerSystem = 1;

// The nodes stand in streets, a little off a square grid. In metres.
constexpr AcGePoint3d kCorner(458200.0, 5074100.0, 0.0);
constexpr int kNodesInAStreet = 300;
constexpr double kSpacing = 50.0;
// Less than the spacing, so neighbours in a street stay at least 30 m apart along it.
constexpr double kLargestOffset = 20.0;
constexpr double kLowestTerrain = 100.0;
constexpr double kHighestTerrain = 110.0;
constexpr double kPipeDepth = 2.5;

// A section ends at one of the last few nodes, so a node has between one and four sections.
constexpr int kLongestReach = 3;

// Takes a new entity and closes it on return. It is appended before its id is read, since an
// entity has no id until it belongs to a database.
AcDbObjectId Draw(AcDbEntity* entity, std::wstring_view layer) {
    const AcDbObjectPointer<AcDbEntity> drawn(entity);
    AcDbObjectPointer<AcDbBlockTableRecord>(acdbCurDwg()->modelSpaceId(), AcDb::kForWrite)->appendAcDbEntity(entity);
    drawn->setLayer(layer);
    return drawn->objectId();
}

// The patterns are used in turn: with 7 of them, index 9 takes pattern 2. There must be at least
// one, or the remainder is a division by zero.
template <class Entity>
boost::shared_ptr<Data::CProperties> ValuesLike(const std::vector<boost::shared_ptr<Entity>>& patterns, int index) {
    auto values = patterns[index % patterns.size()]->GetPropertiesForCopy();
    values->FindProperty(Key::kSystemId)->SetValue(CDataBox(kSewerSystem));
    return values;
}

// A terrain of 104.0 puts the pipe at 101.5. The 1 has to match the one with which AddNode writes
// the elevation.
CDataBox PipeLevelAt(const CNode& node) {
    double terrain = 0.0;
    node.ReadTerrainElevation(terrain, 1);
    return CDataBox(terrain - kPipeDepth);
}

}  // namespace

City::City(int size) {
    CString error;
    if (!acDocManagerPtr()->openDocument(FromUtf8(KESTIL_SOURCE_DIR "/tests/drawings/town.dxf"), error)) {
        throw std::runtime_error(ToUtf8(error));
    }
    // Comes before the first AddNode, which needs the patterns and whose symbols would otherwise
    // be erased with the town's.
    TakeTownAsPattern();
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage(boost::make_shared<CTopologyStorage>());
    for (int index = 0; index < size; ++index) AddNode(index);
    // AddNode leaves node 0 draining into itself. It is sent to the last node instead, so from two
    // nodes on no section starts and ends at the same one.
    m_downstream.front() = size - 1;
}

City::~City() {
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage({});
    // Closes whichever document is current, so the town's drawing must still be the current one
    // when the city goes.
    acDocManagerPtr()->closeDocument(acDocManagerPtr()->curDocument());
}

void City::TakeTownAsPattern() {
    CString text;
    CDictionaryStorage(AcDb::kForRead).ReadText(kNetworkTopologyDictionary, kTopologyKey, text);
    // A local storage, apart from the global one. The shared pointers keep its nodes and sections
    // after it is gone.
    CTopologyStorage town;
    town.ParseXml(text);
    town.GetNodes(m_townNodes);
    town.GetSections(m_townSections);
    // Each city section copies one of these, and the reading benchmarks demand a pipe in every
    // section they count.
    std::erase_if(m_townSections, [](const SectionPtr& section) {
        boost::shared_ptr<Data::CCatalogItem> pipe;
        return !section->GetPipeCatalogItem(pipe);
    });
    for (const AcDbObjectId id : AcDbObjectPointer<AcDbBlockTableRecord>(acdbCurDwg()->modelSpaceId())->entityIds()) {
        AcDbObjectPointer<AcDbEntity>(id, AcDb::kForWrite)->erase();
    }
}

void City::AddNode(int index) {
    std::uniform_real_distribution offset(0.0, kLargestOffset);
    // Node 301 stands in column 1 of row 1, so 50 to 70 m from the corner both ways. Braces
    // evaluate from left to right, which fixes the order of the two random offsets.
    const AcGePoint3d position = kCorner + AcGeVector3d{index % kNodesInAStreet * kSpacing + offset(m_random),
                                                        index / kNodesInAStreet * kSpacing + offset(m_random), 0.0};

    const auto node = boost::make_shared<CNode>();
    node->SetGuid(RandomGuid());
    node->SetPosition(position);
    node->SetNodeType(m_townNodes.front()->GetNodeType());
    node->SetProperties(ValuesLike(m_townNodes, index));
    node->SetName(FormatText(L"MH%d", index));
    node->WriteTerrainElevation(std::uniform_real_distribution(kLowestTerrain, kHighestTerrain)(m_random), 1);
    const AcDbObjectId symbol = acdbCurDwg()->symbolId<AcDbBlockTable>(L"MANHOLE");
    node->SetObjectId(Draw(new AcDbBlockReference(position, symbol), L"SEWER_NODE_1"));

    CTopologyMultiStorage::GetInstance()->GetNetworkStorage()->AddNode(node);
    m_nodes.push_back(node);
    // Goes 1 to 3 nodes back, but not below 0: node 10 with a draw of 3 drains into node 7. The
    // entry has the same index as its node in m_nodes.
    m_downstream.push_back(std::max(index - std::uniform_int_distribution(1, kLongestReach)(m_random), 0));
}

// The terrain at the two ends is random, so a section may rise as well as fall.
boost::shared_ptr<Data::CProperties> City::SectionValues(int index) const {
    auto values = ValuesLike(m_townSections, index);
    values->FindProperty(L"LL10")->SetValue(PipeLevelAt(*m_nodes[index]));
    values->FindProperty(L"LL11")->SetValue(PipeLevelAt(*Downstream(index)));
    return values;
}

// Call it once for each index, as every call draws another line and adds to both nodes' lists. The
// section is not entered in the network storage; the caller gets it.
SectionPtr City::AddSection(int index) {
    CNode& start = *m_nodes[index];
    CNode& end = *Downstream(index);

    const auto section = boost::make_shared<CSection>();
    section->SetGuid(RandomGuid());
    section->SetStartNodeGuid(start.GetGuid());
    section->SetEndNodeGuid(end.GetGuid());
    section->SetProperties(SectionValues(index));
    section->SetName(FormatText(L"S%d", index));
    section->SetObjectId(Draw(new AcDbLine(start.GetPosition(), end.GetPosition()), L"SEWER_PIPE_1"));
    for (CNode* node : {&start, &end}) {
        node->AddConnectedSection(boost::make_shared<CConnectedSection>(section->GetGuid()));
    }
    return section;
}

CString City::RandomGuid() {
    constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
    CString guid;
    for (const char place : std::string_view("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")) {
        // 16 divides the generator's range of 2^32 evenly, so every digit is equally likely.
        guid += place == '-' ? L'-' : kDigits[m_random() % kDigits.size()];
    }
    return guid;
}
