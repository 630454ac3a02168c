// Other modules that serve data definitions of their own.
#pragma once

#include <memory>
#include <vector>

#include "host/os/cstring.h"
#include "host/os/modules.h"

namespace TevGis::Data {

// What a provider module's "GetDataProviderInfo" entry answers.
struct CDataProviderInfo {
    virtual ~CDataProviderInfo() = default;

    HMODULE module = nullptr;
    // Supplied by the provider; the framework only keeps them.
    void* readers = nullptr;
    void* writers = nullptr;
    void* definitions = nullptr;
    CString name;
};

class CDataProviderList {
public:
    CDataProviderList() = default;
    CDataProviderList(const CDataProviderList&) = delete;
    CDataProviderList& operator=(const CDataProviderList&) = delete;
    ~CDataProviderList() { Clear(); }

    // The provider that already has this name, or null once a copy of `info` is listed.
    CDataProviderInfo* Register(const CDataProviderInfo& info);
    // Forgets the providers and frees their modules.
    void Clear();

private:
    std::vector<std::unique_ptr<CDataProviderInfo>> m_providers;
};

// A source of definitions that a provider module implements; a definition's "ddClassTag" names one.
class IDataDefinitionProvider {
public:
    IDataDefinitionProvider(const CString& classTag, int source, int entityKinds)
        : m_source(source), m_entityKinds(entityKinds), m_classTag(classTag) {}
    virtual ~IDataDefinitionProvider() = default;

    virtual BOOL LoadDefinitions() = 0;
    virtual BOOL NeedsRefresh() { return FALSE; }

    int GetSource() const { return m_source; }
    int GetEntityKinds() const { return m_entityKinds; }
    const CString& GetClassTag() const { return m_classTag; }

private:
    int m_source;
    int m_entityKinds;
    CString m_classTag;
};

}  // namespace TevGis::Data
