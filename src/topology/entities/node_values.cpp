// The values that a node keeps in its property set.
#include <boost/smart_ptr/make_shared_object.hpp>

#include "data/definitions/data_definition.h"
#include "data/definitions/entity_values.h"
#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/block_reference.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/entity_keys.h"
#include "topology/entities/node.h"
#include "topology/entities/terrain_height_origin.h"

namespace TevGis::Topology {

using Data::CDataBox;

namespace {

// Keeps a missing value apart from 0, which is the type of a plain junction.
constexpr int kNoEquipmentType = -1;
// The type of a node without the property, which is why SetGpType does not store it.
constexpr int kDefaultGpType = 4;

}  // namespace

// A node has no extent, so its own position serves as the middle and the answer is true in each
// case.
bool CNode::GetMidPoint(AcGePoint3d& out) const {
    out = m_position;
    return true;
}

// Gives 0 when no block reference opens for the object id, which a caller can't tell from an
// unrotated symbol.
double CNode::GetSymbolRotation() const {
    const CEntityPtr<AcDbBlockReference> symbol(GetObjectId(), AcDb::kForRead);
    return symbol ? symbol->rotation() : 0.0;
}

// Raises the connection flag along with the value, even for an empty GUID. WriteXml writes that
// flag as an attribute of its own, apart from the properties.
void CNode::SetCsValue(const CString& sectionGuid) {
    m_connectionFlag = 1;
    SetPropertyValue(Key::kConnectionSection, CDataBox(sectionGuid));
}

CString CNode::GetCsValue() const {
    return GetTextValue(Key::kConnectionSection);
}

int CNode::GetEquipmentType() const {
    return Data::ReadEntityInt(CTopoEditor::GetInstance()->GetEquipmentTypeDefinition(), this)
        .value_or(kNoEquipmentType);
}

// Writes 0 instead of removing the value: 0 stands for a plain junction, while a missing value
// reads as -1.
bool CNode::ResetEquipmentType() {
    CTopoEditor* editor = CTopoEditor::GetInstance();
    return editor->WriteEntityValue(kNodeEntity, editor->GetEquipmentTypeDefinition(), this, CDataBox(0)) != 0;
}

int CNode::GetGpType() const {
    return GetIntValue(Key::kGpType, kDefaultGpType);
}

// Both 0 and the default are kept as a missing property. After SetGpType(0), GetGpType gives 4 and
// HasGpType gives false; after SetGpType(2) they give 2 and true.
void CNode::SetGpType(int type) {
    if (type == 0 || type == kDefaultGpType) {
        RemoveProperty(Key::kGpType);
    } else {
        SetPropertyValue(Key::kGpType, CDataBox(type));
    }
}

bool CNode::HasGpType() const {
    return FindProperty(Key::kGpType) != nullptr;
}

bool CNode::IsAxisIntersection() const {
    return HasMark(Key::kAxisIntersection);
}

void CNode::SetAxisIntersection(int on) {
    SetMark(Key::kAxisIntersection, on != 0);
}

// Leaves `out` as it was when the index has no definition or the node has no value under that
// definition's tag.
bool CNode::ReadTerrainElevation(double& out, int index) const {
    const Data::CDataDefinition* definition = CEntityDataDefinitions::GetInstance()->GetTerrainElev(index);
    const CDataBox* elevation = definition ? FindValue(definition->GetEedTag()) : nullptr;
    if (elevation) out = elevation->GetDouble();
    return elevation != nullptr;
}

void CNode::WriteTerrainElevation(double value, int index) {
    Data::CDataDefinition* definition = CEntityDataDefinitions::GetInstance()->GetTerrainElev(index);
    CTopoEditor::GetInstance()->WriteEntityValue(kNodeEntity, definition, this, CDataBox(value));
}

// Adds to the map and skips a text that does not parse. As emplace never overwrites, the first
// origin with an id wins, and one already in `out` wins over both.
void CNode::GetTerrainHeightOrigins(TerrainHeightOrigins& out) const {
    for (const CString& text : GetListValue(Key::kTerrainHeightOrigins)) {
        const auto origin = boost::make_shared<CTerrainHeightOrigin>();
        if (origin->FromText(text)) out.emplace(origin->GetId(), origin);
    }
}

int CNode::GetTerrainHeightOriginKind(int id) const {
    const auto origin = FindTerrainHeightOrigin(id);
    return origin ? origin->GetKind() : 0;
}

// The subscript adds an empty pointer to the local map for an unknown id, so that is what the
// caller gets. A found origin is freshly parsed: changes to it reach the node only through
// SetTerrainHeightOrigin.
boost::shared_ptr<CTerrainHeightOrigin> CNode::FindTerrainHeightOrigin(int id) const {
    TerrainHeightOrigins origins;
    GetTerrainHeightOrigins(origins);
    return origins[id];
}

// Rewrites the whole list from its parsed entries, replacing the origin with the same id or adding
// a new one. The pointer must not be null.
void CNode::SetTerrainHeightOrigin(boost::shared_ptr<CTerrainHeightOrigin> origin) {
    TerrainHeightOrigins origins;
    GetTerrainHeightOrigins(origins);
    origins[origin->GetId()] = origin;
    SetTerrainHeightOrigins(origins);
}

void CNode::RemoveTerrainHeightOrigin(int id) {
    TerrainHeightOrigins origins;
    GetTerrainHeightOrigins(origins);
    origins.erase(id);
    SetTerrainHeightOrigins(origins);
}

// Each pointer in the map must be set, because its text is taken without a check.
void CNode::SetTerrainHeightOrigins(const TerrainHeightOrigins& origins) {
    CStringArray texts;
    for (const auto& [id, origin] : origins) texts.Add(origin->ToText());
    SetOrRemoveList(Key::kTerrainHeightOrigins, texts);
}

}  // namespace TevGis::Topology
