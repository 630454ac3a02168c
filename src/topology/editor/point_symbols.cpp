// The symbols of auxiliary points, with their labels.
#include <optional>

#include "data/config/node_gfx.h"
#include "data/definitions/data_definition.h"
#include "foundation/cad/block_references.h"
#include "foundation/cad/entity_factories.h"
#include "host/database/entities/block_reference.h"
#include "host/os/format.h"
#include "topology/editor/drawing_objects.h"
#include "topology/editor/graphics_choice.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/storage/topology_multi_storage.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

using System::CGisSystem;

namespace {

enum class Label { None, TerrainElevation, Name };
// Decides what LayerFor does when the system lacks the layer: answer null, or add the layer and
// look again.
enum class MissingLayer { StaysMissing, IsCreated };

// Holds what differs between the kinds of point, so that CreateSymbols can serve them all. A new
// kind needs a constant of this type and a place in the list of CreatePointSymbol.
struct SymbolKind {
    int nodeType;
    std::wstring_view layer;
    MissingLayer missingLayer;
    Label label;
};

// Unlike the other three kinds, this one never causes layers to be added.
constexpr SymbolKind kAdditionalPoint{NodeType::kAdditionalPoint, LayerReference::kAdditionalPoint,
                                      MissingLayer::StaysMissing, Label::TerrainElevation};
constexpr SymbolKind kBorehole{NodeType::kBoreholePoint, LayerReference::kBorehole, MissingLayer::IsCreated,
                               Label::Name};
constexpr SymbolKind kElevationPoint{NodeType::kElevationPoint, LayerReference::kElevationPoint,
                                     MissingLayer::IsCreated, Label::TerrainElevation};
constexpr SymbolKind kIntersectionPoint{NodeType::kIntersectionPoint, LayerReference::kIntersectionPoint,
                                        MissingLayer::IsCreated, Label::None};

// The last terrain elevation is shown only when it is asked for.
constexpr int kLastSearchedTerrain = kTerrainElevationCount - 1;

// Searches upwards, so the lowest index with a property wins: a point with values at 2 and 4 gives
// 2. An index without a definition is passed over and does not end the search.
std::optional<int> FirstTerrainIndexOf(const CNode& point) {
    for (int index = kFirstTerrainIndex; index <= kLastSearchedTerrain; ++index) {
        const auto* definition = CEntityDataDefinitions::GetInstance()->GetTerrainElev(index);
        if (definition && point.FindProperty(definition->GetEedTag())) return index;
    }
    return {};
}

// The text comes in as the format and is changed as a private copy. With the format "[TH] (#)", an
// elevation of 12.346 at index 2 becomes "12.35 (2)".
std::optional<CString> TerrainLabel(CString text, const CNode& point, int terrainIndex) {
    // Only kAnyTerrainIndex starts a search. A definite index is used as it is, and when the point
    // has no value there, no other index is tried.
    const auto index = terrainIndex == CTopoEditor::kAnyTerrainIndex ? FirstTerrainIndexOf(point) : terrainIndex;
    double elevation = 0.0;
    // The index must be tested first, because dereferencing an empty optional is undefined.
    if (!index || !point.ReadTerrainElevation(elevation, *index)) return {};
    text.Replace(L"[TH]", FormatText(L"%.2f", elevation));
    text.Replace(L"#", FormatText(L"%d", *index));
    return text;
}

// An empty answer means that the attribute is not written at all, which differs from writing an
// empty text. It comes when the kind has no label, when the graphics switch labels off or name no
// attribute, or when the elevation cannot be read.
std::optional<CString> LabelOf(const CNode& point, Label label, const CNodeGfx& graphics, int terrainIndex) {
    if (label == Label::None || !graphics.GetWriteTH() || graphics.GetThAttP().IsEmpty()) return {};
    CString text = graphics.GetThFrmt();
    if (label == Label::TerrainElevation) return TerrainLabel(text, point, terrainIndex);
    text.Replace(L"[N]", point.GetName());
    return text;
}

// The answer can be null even after the layers were added, so callers must allow for that.
const System::CGisSystemLayer* LayerFor(const SymbolKind& kind, CGisSystem& system) {
    if (!system.FindLayer(kind.layer) && kind.missingLayer == MissingLayer::IsCreated) {
        // Adds the missing layers to every system, not only to this one. The drawing is updated
        // for the given system alone, and the second search below then picks up the new layer.
        System::CSystemManager::GetInstance()->GetSystems()->AddMissingLayersToAll();
        system.UpdateLayersInDrawing();
    }
    return system.FindLayer(kind.layer);
}

// The null id when the reference could not be inserted.
AcDbObjectId InsertSymbol(AcDbObjectId block, const AcGePoint3d& position, const CNodeGfx& graphics,
                          const std::optional<CString>& label) {
    // A default id is null and stays so unless the insertion fills it in. CreateSymbols relies on
    // this to recognise a failure.
    AcDbObjectId id;
    CEntityPtr<AcDbBlockReference> symbol;
    InsertBlockReference(id, block, position, nullptr, graphics.GetScale(), &symbol);
    if (symbol && label) SetBlockAttributeText(symbol, graphics.GetThAttP(), *label);
    return id;
}

// The common path of all symbol methods. Graphics, block and layer are settled once before the
// loop, and without graphics or a block nothing is inserted and the answer is 0. Points must not
// be null, since they are dereferenced unchecked.
int CreateSymbols(const SymbolKind& kind, const std::vector<NodePtr>& points, CGisSystem* system,
                  const CNodeGfx* graphics, int setLayer, int terrainIndex) {
    if (!graphics) graphics = AuxPointGraphics(kind.nodeType);
    if (!graphics) return 0;
    CTopologyStorage& storage = CurrentAuxStorage();
    AcDbObjectId block;
    if (storage.GetNodeSymbolBlock(block, graphics, kind.nodeType).isNull()) return 0;
    // LayerFor may add layers, so it is asked only when a layer is wanted and a system is given,
    // and only once for the whole list.
    const System::CGisSystemLayer* layer = setLayer && system ? LayerFor(kind, *system) : nullptr;

    bool insertedAny = false;
    for (const NodePtr& point : points) {
        const AcDbObjectId symbol =
            InsertSymbol(block, point->GetPosition(), *graphics, LabelOf(*point, kind.label, *graphics, terrainIndex));
        // A point whose insertion failed is passed over before the rebinding, so it keeps the
        // drawing object it had.
        if (symbol.isNull()) continue;
        // Must come before the stamping, which is handed only the point and so can reach the new
        // symbol only through this binding.
        storage.RebindNode(point, symbol);
        if (const auto object = StampDrawingObject(*point)) PutOnLayer(*object, layer);
        // One success is enough: if 2 of 3 insertions fail, the answer is still 1.
        insertedAny = true;
    }
    return insertedAny;
}

}  // namespace

// The terrain index is read at the time of the call, so SetTerrainIndex affects later symbols and
// leaves the labels already drawn as they are.
int CTopoEditor::CreateAdditionalPointSymbols(const std::vector<NodePtr>& points, CGisSystem* system,
                                              const CNodeGfx* graphics, int setLayer) {
    return CreateSymbols(kAdditionalPoint, points, system, graphics, setLayer, m_terrainIndex);
}

// The label is the point's name, so the terrain index passed along has no effect here.
int CTopoEditor::CreateBoreholeSymbols(const std::vector<NodePtr>& points, CGisSystem* system, const CNodeGfx* graphics,
                                       int setLayer) {
    return CreateSymbols(kBorehole, points, system, graphics, setLayer, m_terrainIndex);
}

int CTopoEditor::CreateElevationPointSymbols(const std::vector<NodePtr>& points, CGisSystem* system,
                                             const CNodeGfx* graphics, int setLayer) {
    return CreateSymbols(kElevationPoint, points, system, graphics, setLayer, m_terrainIndex);
}

int CTopoEditor::CreateIntersectionPointSymbols(const std::vector<NodePtr>& points, CGisSystem* system,
                                                const CNodeGfx* graphics, int setLayer) {
    return CreateSymbols(kIntersectionPoint, points, system, graphics, setLayer, m_terrainIndex);
}

// The result of CreateSymbols is dropped: 1 says that the node type was recognised, not that a
// symbol was inserted. As no layer is asked for, the system is not used and no layers are added.
int CTopoEditor::CreatePointSymbol(const NodePtr& point, const CNodeGfx* graphics, CGisSystem* system) {
    for (const SymbolKind& kind : {kAdditionalPoint, kBorehole, kElevationPoint, kIntersectionPoint}) {
        if (kind.nodeType != point->GetNodeType()) continue;
        CreateSymbols(kind, {point}, system, graphics, /*setLayer=*/0, m_terrainIndex);
        return 1;
    }
    return 0;
}

}  // namespace TevGis::Topology
