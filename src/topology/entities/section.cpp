// A section's two nodes and its values.
#include "topology/entities/section.h"

#include "data/definitions/data_definition.h"
#include "data/definitions/entity_values.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/entity_keys.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

using Data::CDataBox;
using Data::CDataDefinition;

namespace {

const CEntityDataDefinitions& Definitions() {
    return *CEntityDataDefinitions::GetInstance();
}

// Leaves `out` as it was when there is no node, so the caller has to check the answer.
bool ReadPosition(const CNode* node, AcGePoint3d& out) {
    if (node) out = node->GetPosition();
    return node != nullptr;
}

// A missing node looks the same here as one at the origin; ReadPosition is the way to tell them
// apart.
AcGePoint3d PositionOrOrigin(const CNode* node) {
    return node ? node->GetPosition() : AcGePoint3d();
}

// Overwrites `out` only when the section has the value, so a default set by the caller survives.
bool ReadReal(const CSection& section, CDataDefinition* definition, double& out) {
    const std::optional<double> value = Data::ReadEntityReal(definition, &section);
    if (value) out = *value;
    return value.has_value();
}

// Reads the one value for the start node's GUID and the other for the end node's.
int ReadByNode(const CSection& section, std::wstring_view nodeGuid, CDataDefinition* forStart, CDataDefinition* forEnd,
               CDataBox& out) {
    // The start is compared first, so a section with the same node at both ends gets the value
    // meant for the start.
    if (section.GetStartNodeGuid() == nodeGuid) return Data::GetEntityData(forStart, &section, out);
    if (section.GetEndNodeGuid() == nodeGuid) return Data::GetEntityData(forEnd, &section, out);
    // The GUID belongs to neither end, and `out` has not been touched.
    return 0;
}

}  // namespace

// The GUID goes along with each lookup, because SetStartNodeGuid changes it without telling the
// memo.
const NodePtr& CSection::GetStartNodeRef() const {
    return m_startNode.Find(m_startNodeGuid);
}

const NodePtr& CSection::GetEndNodeRef() const {
    return m_endNode.Find(m_endNodeGuid);
}

// The pointer owns nothing; to keep the node, take a copy of the pointer from GetStartNodeRef.
CNode* CSection::FindStartNode() const {
    return m_startNode.FindNode(m_startNodeGuid);
}

CNode* CSection::FindEndNode() const {
    return m_endNode.FindNode(m_endNodeGuid);
}

bool CSection::GetStartPosition(AcGePoint3d& out) const {
    return ReadPosition(FindStartNode(), out);
}

AcGePoint3d CSection::GetStartPoint() const {
    return PositionOrOrigin(FindStartNode());
}

bool CSection::GetEndPosition(AcGePoint3d& out) const {
    return ReadPosition(FindEndNode(), out);
}

AcGePoint3d CSection::GetEndPoint() const {
    return PositionOrOrigin(FindEndNode());
}

bool CSection::IsAxisJunction() const {
    return HasMark(Key::kAxisJunction);
}

void CSection::SetAxisJunction(bool on) {
    SetMark(Key::kAxisJunction, on);
}

// The tag comes from the editor's definition and not from the fixed keys. SetArrayName has to use
// the same definition, or the name would not be found again.
CString CSection::GetArrayName() const {
    return GetTextValue(CTopoEditor::GetInstance()->GetArrayNameDefinition()->GetEedTag());
}

void CSection::SetArrayName(const CString& name) {
    SetPropertyValue(CTopoEditor::GetInstance()->GetArrayNameDefinition()->GetEedTag(), CDataBox(name));
}

CString CSection::GetBranchName() const {
    return GetTextValue(CTopoEditor::GetInstance()->GetBranchNameDefinition()->GetEedTag());
}

void CSection::SetBranchName(const CString& name) {
    SetPropertyValue(CTopoEditor::GetInstance()->GetBranchNameDefinition()->GetEedTag(), CDataBox(name));
}

CString CSection::GetPipeRefText() const {
    return GetTextValue(Key::kPipeRef);
}

int CSection::GetLevelLineAtNode(std::wstring_view nodeGuid, CDataBox& out) const {
    return ReadByNode(*this, nodeGuid, Definitions().GetLevelLine0(), Definitions().GetLevelLine1(), out);
}

int CSection::GetLevelLineAtOtherEnd(std::wstring_view nodeGuid, CDataBox& out) const {
    return ReadByNode(*this, nodeGuid, Definitions().GetLevelLine1(), Definitions().GetLevelLine0(), out);
}

// False means that the section has no such value, and `value` then keeps what it held.
bool CSection::getStartLevelLine(double& value) {
    return ReadReal(*this, Definitions().GetLevelLine0(), value);
}

bool CSection::getEndLevelLine(double& value) {
    return ReadReal(*this, Definitions().GetLevelLine1(), value);
}

// Unlike the two level lines, a missing position is no failure: it counts as the inner bottom, 8,
// and the answer is true either way.
bool CSection::getLevelLinePosition(int& position) {
    position =
        Data::ReadEntityInt(Definitions().GetLevelLinePosition(), this).value_or(LevelLinePosition::kInnerBottom);
    return true;
}

}  // namespace TevGis::Topology
