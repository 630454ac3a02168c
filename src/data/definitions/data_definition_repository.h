// A set of data definitions that are found by id and by stored name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/definitions/data_definition.h"
#include "foundation/store/keyed_list.h"

namespace TevGis::Data {

// Lookups try the primary, the secondary and the shared definitions in turn. In each, the first of a key wins.
class CDataDefinitionRepository {
public:
    using DefinitionPtr = boost::shared_ptr<CDataDefinition>;

    // A repository that only refers to its definitions, those added later too.
    static std::unique_ptr<CDataDefinitionRepository> CreateView(const std::vector<CDataDefinition*>& definitions);
    // A repository that keeps its definitions alive.
    static std::unique_ptr<CDataDefinitionRepository> CreateOwning(const std::vector<DefinitionPtr>& definitions);

    // The repository takes the definition over, unless it is a view. Null is ignored.
    void Add(CDataDefinition* definition);
    void AddSecondary(CDataDefinition* definition);
    void AddShared(const DefinitionPtr& definition);

    CDataDefinition* FindById(std::wstring_view id) const;
    CDataDefinition* FindPrimaryById(std::wstring_view id) const;
    CDataDefinition* FindByEedTag(std::wstring_view tag) const;

    // The primary and the secondary definitions in their order, then the shared ones by id.
    void GetAll(std::vector<CDataDefinition*>& definitions) const;
    // Appends the distinct group texts, sorted.
    void GetGroupNames(CStringArray& names) const;

    // Leaves the shared definitions.
    void Clear();
    void ClearSecondary() { m_secondary.Clear(); }
    void ClearShared() { m_shared.Clear(); }

private:
    using Definitions = KeyedList<CDataDefinition, &CDataDefinition::GetId, &CDataDefinition::GetEedTag>;

    DefinitionPtr Adopt(CDataDefinition* definition) const;
    template <auto KeyOf>
    CDataDefinition* Find(std::wstring_view key) const;

    bool m_isView = false;
    Definitions m_primary;
    Definitions m_secondary;
    Definitions m_shared;
};

}  // namespace TevGis::Data
