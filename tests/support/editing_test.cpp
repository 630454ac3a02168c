/*
 * Sets up a network with two systems for the editor's tests and reads back what the drawing shows
 * for an entity. Tests that need layers call CreateLayers themselves, since the constructor only
 * loads the systems. CreateManhole takes a node from the editor, draws its symbol and stores it in
 * the network. The reading helpers go from the entity to its drawing object by id and give a
 * question mark when that object cannot be opened as the type they need.
 */
#include "tests/support/editing_test.h"

#include <cmath>

#include "foundation/cad/block_references.h"
#include "foundation/cad/entity_factories.h"
#include "host/database/entities/block_reference.h"
#include "host/database/symbol_tables.h"
#include "tests/support/chain_text.h"
#include "topology/editor/graphics_choice.h"

using namespace TevGis;
using namespace TevGis::Topology;

EditingTest::EditingTest() {
    UseSystems(
        LR"(<gisSystem id="1" layerBaseName="SEWER" topologyType="line" systemFunction="0" active="1"/>
                   <gisSystem id="2" layerBaseName="ROAD" topologyType="line" systemFunction="10000"/>)");
}

System::CGisSystems& EditingTest::Systems() {
    return *System::CSystemManager::GetInstance()->GetSystems();
}

void EditingTest::CreateLayers() {
    // The systems must get their layers first, because the second step carries the systems' layers
    // over to the drawing.
    Systems().AddMissingLayersToAll();
    Systems().UpdateAllLayersInDrawing();
}

// The system must not be null, as it is dereferenced to choose the symbol's graphics. Without an
// argument it is looked up at each call, so it fits the systems in force then.
NodePtr EditingTest::CreateManhole(const AcGePoint3d& position, CGisSystem* system) {
    NodePtr node = editor.CreateNode(position, {}, system);
    AcDbObjectId block, symbol;
    Network().GetNodeSymbolBlock(block, EquipmentGraphics(*system, nullptr), NodeType::kPlain);
    // The symbol is inserted at the node's own position, and the node gets its id before it is
    // added, so the network receives a node that already knows its drawing object.
    node->SetObjectId(InsertBlockReference(symbol, block, position, nullptr, 1.0));
    Network().AddNode(node);
    return node;
}

// The index tells which terrain elevation is written; TerrainOf has to be asked with the same one.
// Neither the editor nor the network takes part, so the node is known only to the caller.
NodePtr EditingTest::Surveyed(const CString& guid, const AcGePoint3d& position, double elevation, int index) {
    auto node = boost::make_shared<CNode>();
    node->SetGuid(guid);
    node->SetPosition(position);
    node->WriteTerrainElevation(elevation, index);
    return node;
}

CString EditingTest::LayerOf(const CEntity& entity) {
    // Any kind of drawing entity will do here, whereas BlockOf and LabelOf need a block reference.
    // A plain line therefore has a layer but gives a question mark for its block.
    const CEntityPtr<AcDbEntity> object(entity.GetObjectId(), AcDb::kForRead);
    return object ? object->layer() : L"?";
}

CString EditingTest::BlockOf(const CEntity& entity) {
    const CEntityPtr<AcDbBlockReference> symbol(entity.GetObjectId(), AcDb::kForRead);
    return symbol ? SymbolNameOf(symbol->blockTableRecord()) : L"?";
}

CString EditingTest::LabelOf(const CEntity& entity) {
    CEntityPtr<AcDbBlockReference> symbol(entity.GetObjectId(), AcDb::kForRead);
    return symbol ? GetAttributeText(symbol, L"LABEL") : L"?";
}

std::string EditingTest::ExtendedDataOf(const CEntity& entity) {
    const CEntityPtr<AcDbEntity> object(entity.GetObjectId(), AcDb::kForRead);
    return object ? ChainText(object->xData()) : "?";
}

double EditingTest::TerrainOf(const NodePtr& node, int index) {
    // Starts as NaN so that a read that finds nothing cannot pass for an elevation of 0. NaN is
    // unequal even to itself, so a test has to check for it with isnan or a matcher made for it.
    double elevation = NAN;
    node->ReadTerrainElevation(elevation, index);
    return elevation;
}

std::vector<CString> EditingTest::ListOf(const CEntity& entity, std::wstring_view key) {
    const CStringArray items = entity.GetListValue(key);
    return {items.begin(), items.end()};
}
