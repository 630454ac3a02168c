// The editor's state, its update brackets, and the writing of values with their change notices.
#include "topology/editor/topo_editor.h"

#include <functional>
#include <set>

#include "data/definitions/data_api.h"
#include "data/definitions/data_configuration.h"
#include "foundation/cad/document_automation.h"
#include "topology/editor/editing_steps.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

namespace {

using Definition = CTopoEditor::Definition;

// Created on first use, so it does not depend on the order in which static objects are
// initialised. The transparent comparison lets a string view be looked up directly.
std::set<CString, std::less<>>& WatchedValueNames() {
    static std::set<CString, std::less<>> names;
    return names;
}

Definition DefinitionOf(std::wstring_view id) {
    return Data::CDataConfiguration::GetInstance()->GetDefinition(id);
}

// Concerns sections alone, and only values whose name is watched. For other changes it returns
// before the cast.
void TellCrossingSections(int changeKind, Definition definition, const CEntity* entity) {
    if (changeKind != kSectionEntity || !IsWatchedValueName(definition->GetId())) return;
    if (const auto* section = dynamic_cast<const CSection*>(entity)) section->NotifyIntersectionPointParents();
}

// Runs only after a successful change. The general notice goes out first, then the sections that
// cross this one are told.
void PublishChange(int changeKind, Definition definition, const CEntity* entity) {
    Notices().NotifyObjectModified(changeKind, {}, entity, Notification::kDataChange, definition->GetId());
    TellCrossingSections(changeKind, definition, entity);
}

// The batch gives one general notice, but the crossing check runs for each definition, so two
// watched values tell the crossing sections twice.
void PublishChanges(int changeKind, const std::vector<Definition>& definitions, const CEntity* entity) {
    Notices().NotifyDataRemoved(changeKind, {}, entity, Notification::kDataChange, &definitions);
    for (const Definition definition : definitions) TellCrossingSections(changeKind, definition, entity);
}

}  // namespace

bool IsWatchedValueName(std::wstring_view name) {
    return WatchedValueNames().contains(name);
}

CTopoEditor* CTopoEditor::GetInstance() {
    // The initialiser runs once, at the first call. It enters the watched name before the editor
    // exists; until then IsWatchedValueName answers false for every name.
    static CTopoEditor instance = [] {
        WatchedValueNames().insert(L"PIPE_REF");
        return CTopoEditor();
    }();
    return &instance;
}

// The definitions are looked up once, here. The getters hand out these pointers without asking the
// configuration again.
CTopoEditor::CTopoEditor()
    : m_entityName(DefinitionOf(L"ENTITY_NAME")),
      m_guid(DefinitionOf(L"GUID")),
      m_systemId(DefinitionOf(L"SYSTEMID")),
      m_entityType(DefinitionOf(L"ENTITY_TYPE")),
      m_equipmentType(DefinitionOf(L"EQUIPMENT_TYPE")),
      m_branchName(DefinitionOf(L"BRANCH_NAME")),
      m_arrayName(DefinitionOf(L"ARRAY_NAME")) {}

void CTopoEditor::BeginNetworkUpdate(int nested) {
    // Stands before the test for nesting, so it is reached by nested calls too. Only the call
    // matters; its result is not used.
    CTopologyMultiStorage::GetInstance();
    if (nested) return;
    InvokeActiveDocumentMethod();
    // Set before the notice, so a listener that asks IsNetworkUpdateOpen while handling it already
    // gets 1.
    s_networkUpdateOpen = 1;
    Notices().NotifyUpdateStarted();
}

void CTopoEditor::EndNetworkUpdate(int nested) {
    CTopologyMultiStorage::GetInstance();
    // An end without an open bracket sends no notice. As nothing is counted, two outer begins are
    // closed by a single end.
    if (nested || !s_networkUpdateOpen) return;
    // Sent while the flag is still set, so listeners handle the end as part of the update.
    Notices().NotifyUpdateEnded();
    s_networkUpdateOpen = 0;
}

// Works like the network bracket, but has its own flag and sends no notices.
void CTopoEditor::BeginPointUpdate(int nested) {
    if (nested) return;
    InvokeActiveDocumentMethod();
    s_pointUpdateOpen = 1;
}

void CTopoEditor::EndPointUpdate(int nested) {
    if (!nested) s_pointUpdateOpen = 0;
}

int CTopoEditor::WriteEntityValue(int changeKind, Definition definition, CEntity* entity, const Data::CDataBox& value,
                                  void* context) {
    const int written = Data::SetEntityData(definition, entity, value, context);
    if (written) PublishChange(changeKind, definition, entity);
    return written;
}

// Each value is tried, even after a failure. If 1 of 3 fails, the other 2 remain written, the
// answer is false and no notice goes out.
bool CTopoEditor::WriteEntityValues(int changeKind, CEntity* entity, const DefinitionValues& values, void* context) {
    std::vector<Definition> written;
    for (const auto& [definition, value] : values) {
        if (Data::SetEntityData(definition, entity, *value, context)) written.push_back(definition);
    }
    // The test for an empty list is needed because 0 written of 0 would otherwise pass as success
    // and send a notice.
    if (values.empty() || written.size() != values.size()) return false;
    PublishChanges(changeKind, written, entity);
    return true;
}

// When nothing was removed the answer is 0 and nobody is notified.
int CTopoEditor::RemoveEntityValue(int changeKind, Definition definition, CEntity* entity) {
    const int removed = Data::RemoveEntityData(definition, entity);
    if (removed) PublishChange(changeKind, definition, entity);
    return removed;
}

// An empty list counts as success here, unlike in WriteEntityValues: the answer is 1 and a notice
// with no definitions goes out. After a failure the rest are still removed, but without a notice.
int CTopoEditor::RemoveEntityValues(int changeKind, const std::vector<Definition>& definitions, CEntity* entity) {
    bool removedAll = true;
    for (const Definition definition : definitions) {
        if (!Data::RemoveEntityData(definition, entity)) removedAll = false;
    }
    if (removedAll) PublishChanges(changeKind, definitions, entity);
    return removedAll;
}

}  // namespace TevGis::Topology
