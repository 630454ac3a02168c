/*
 * Holds definitions in three lists and searches them in a fixed order, so a primary definition
 * hides a secondary or shared one with the same key. Ownership is settled when a plain pointer
 * enters: an ordinary repository wraps it so that it is deleted, a view so that it is not. Shared
 * definitions arrive with their ownership already set.
 */
#include "data/definitions/data_definition_repository.h"

#include <set>

#include <boost/core/null_deleter.hpp>

namespace TevGis::Data {

std::unique_ptr<CDataDefinitionRepository> CDataDefinitionRepository::CreateView(
    const std::vector<CDataDefinition*>& definitions) {
    auto view = std::make_unique<CDataDefinitionRepository>();
    // Must be set before the first Add, which reads it through Adopt. Otherwise the view would
    // delete definitions that belong to others.
    view->m_isView = true;
    for (CDataDefinition* definition : definitions) view->Add(definition);
    return view;
}

std::unique_ptr<CDataDefinitionRepository> CDataDefinitionRepository::CreateOwning(
    const std::vector<DefinitionPtr>& definitions) {
    auto repository = std::make_unique<CDataDefinitionRepository>();
    for (const DefinitionPtr& definition : definitions) {
        // Copies the shared pointer straight into the list. Passing the plain pointer to Add would
        // create a second, independent owner and delete the definition twice.
        if (definition) repository->m_primary.Add(definition);
    }
    return repository;
}

// Outside a view the definition must come from new and have no other owner.
CDataDefinitionRepository::DefinitionPtr CDataDefinitionRepository::Adopt(CDataDefinition* definition) const {
    return m_isView ? DefinitionPtr(definition, boost::null_deleter()) : DefinitionPtr(definition);
}

void CDataDefinitionRepository::Add(CDataDefinition* definition) {
    if (definition) m_primary.Add(Adopt(definition));
}

void CDataDefinitionRepository::AddSecondary(CDataDefinition* definition) {
    if (definition) m_secondary.Add(Adopt(definition));
}

void CDataDefinitionRepository::AddShared(const DefinitionPtr& definition) {
    if (definition) m_shared.Add(definition);
}

// KeyOf is the getter whose index is searched, chosen at compile time, so ids and stored names
// share this one search.
template <auto KeyOf>
CDataDefinition* CDataDefinitionRepository::Find(std::wstring_view key) const {
    for (const Definitions* definitions : {&m_primary, &m_secondary, &m_shared}) {
        const auto& index = definitions->Index<KeyOf>();
        if (const auto found = index.find(key); found != index.end()) return found->second.get();
    }
    return nullptr;
}

CDataDefinition* CDataDefinitionRepository::FindById(std::wstring_view id) const {
    return Find<&CDataDefinition::GetId>(id);
}

// Ignores the other two lists, so null here does not mean that FindById finds nothing.
CDataDefinition* CDataDefinitionRepository::FindPrimaryById(std::wstring_view id) const {
    return m_primary.Find(id).get();
}

CDataDefinition* CDataDefinitionRepository::FindByEedTag(std::wstring_view tag) const {
    return Find<&CDataDefinition::GetEedTag>(tag);
}

// Nothing removes duplicates between the lists: an id that is both primary and secondary appears
// twice. The pointers stay owned as before.
void CDataDefinitionRepository::GetAll(std::vector<CDataDefinition*>& definitions) const {
    definitions.clear();
    for (const DefinitionPtr& definition : m_primary) definitions.push_back(definition.get());
    for (const DefinitionPtr& definition : m_secondary) definitions.push_back(definition.get());
    for (const auto& [id, definition] : m_shared.Index()) definitions.push_back(definition.get());
}

void CDataDefinitionRepository::GetGroupNames(CStringArray& names) const {
    std::vector<CDataDefinition*> definitions;
    GetAll(definitions);
    std::set<CString> groups;
    // The set sorts the texts and drops repeats. A text that joins several groups, such as "A;B",
    // counts as one name, and a definition without a group adds the empty text.
    for (const CDataDefinition* definition : definitions) groups.insert(definition->GetGroup());
    for (const CString& group : groups) names.Add(group);
}

void CDataDefinitionRepository::Clear() {
    m_primary.Clear();
    ClearSecondary();
}

}  // namespace TevGis::Data
