// Makes names that no entity of the network topology carries yet.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "host/os/cstring.h"

namespace TevGis::System {
class CGisSystem;
}

namespace TevGis::Topology {

// Each counter type has a counter and a pattern. The counter takes the place of every "#" in the pattern, or follows
// a pattern that has none.
class CNameSet {
public:
    using TextsByType = std::map<int, CString>;

    static constexpr std::wstring_view kPlaceholder = L"#";

    // The names in use are the values of that data definition on the kinds of entity given. `counterNames` are the
    // system properties in which the counters are saved.
    CNameSet(std::wstring_view definitionId, const TextsByType& patterns, int entityKinds, int defaultType,
             const TextsByType& counterNames);

    // Empty for a type without a pattern, or when its counter has run out. With `peek` the counter stays. The name
    // is not in use until AddUsedName says so.
    CString& NextName(CString& out, int counterType, bool peek);
    CString& NextDefaultName(CString& out, bool peek) { return NextName(out, m_defaultType, peek); }

    // Always from the network topology, whichever storage owns the set.
    void FillUsedNames();
    void ClearUsedNames() { m_usedNames.clear(); }
    void AddUsedName(const CString& name) { m_usedNames.insert(name); }
    // The same for a name that may come before the first NextName, which fills only a set that is still empty.
    void ClaimName(const CString& name);
    void RemoveUsedName(const CString& name) { m_usedNames.erase(name); }
    bool IsNameUsed(std::wstring_view name) const { return m_usedNames.contains(name); }

    CString& GetPattern(CString& out, int counterType) const;
    void SetPattern(int counterType, const CString& pattern);
    int GetCounter(int counterType) const;
    void SetCounter(int counterType, int value) { m_counters[counterType] = value; }

    // Neither does anything without a system.
    void LoadCounters(System::CGisSystem* system);
    void SaveCounters(System::CGisSystem* system) const;

private:
    int m_entityKinds;
    int m_defaultType;
    CString m_dataKey;
    TextsByType m_patterns;
    TextsByType m_counterNames;
    std::map<int, int> m_counters;
    std::set<CString, std::less<>> m_usedNames;
};

}  // namespace TevGis::Topology
