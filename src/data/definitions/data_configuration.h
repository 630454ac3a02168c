// The process's data definitions, with their readers and writers and the formats of reals.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/definitions/data_definition.h"
#include "data/definitions/data_provider.h"

namespace TevGis::Data {

class CDataDefinitionRepository;

class CDataConfiguration {
public:
    // The first call loads the embedded data profile and passes on its ConfigurationFileException*.
    static CDataConfiguration* GetInstance();

    CDataConfiguration(const CDataConfiguration&) = delete;
    CDataConfiguration& operator=(const CDataConfiguration&) = delete;

    // Null when no definition has that id.
    CDataDefinition* GetDefinition(std::wstring_view id) const;
    CDataDefinitionRepository* GetRepository() const { return m_repository.get(); }
    void AddSharedDefinitions(const std::vector<boost::shared_ptr<CDataDefinition>>& definitions);
    void ClearSharedDefinitions();

    IDataReader* FindReader(std::wstring_view classTag) const;
    IDataWriter* FindWriter(std::wstring_view classTag) const;

    const CString& GetRealFormat() const { return m_realFormat; }
    const CString& GetPointFormat() const { return m_pointFormat; }

    int RegisterGenericReaderWriter();
    // Replaces the definitions by those of the embedded profile.
    int LoadDataProfile();
    // The record that a provider module's entry answers, with the module's handle in it; null when there is none.
    CDataProviderInfo* LoadProviderModule(std::wstring_view fileName);
    CDataProviderList& GetProviders() { return m_providers; }

private:
    CDataConfiguration();
    ~CDataConfiguration();

    CString m_realFormat;
    CString m_pointFormat;
    // First, so that provider modules are freed after everything that may have come from them.
    CDataProviderList m_providers;
    std::map<CString, std::unique_ptr<IDataReader>, std::less<>> m_readers;
    std::map<CString, std::unique_ptr<IDataWriter>, std::less<>> m_writers;
    std::unique_ptr<CDataDefinitionRepository> m_repository;
};

// The module's "TEXT" resource of that id, read as ANSI text; empty when there is none.
CString LoadTextResource(uint32_t id);

}  // namespace TevGis::Data
