/*
 * Keeps the one set of data definitions of the process and fills it on first use. The generic
 * reader and writer are registered first, then the embedded profile is parsed, and each definition
 * read from it looks up its reader and writer by class tag. Definitions hold plain pointers to
 * these, while the maps here own them.
 */
#include "data/definitions/data_configuration.h"

#include "data/definitions/data_definition_repository.h"
#include "data/definitions/data_profile.h"
#include "data/definitions/generic_access.h"
#include "foundation/store/shared_lookup.h"
#include "host/os/code_page.h"
#include "host/os/resources.h"

namespace TevGis::Data {
namespace {

constexpr uint32_t kDataProfileResource = 106;
// At least 14 characters wide with 8 decimals: 1.5 becomes "1.50000000" with four spaces before
// it.
constexpr const wchar_t* kDefaultRealFormat = L"%14.8f";

}  // namespace

CDataConfiguration::CDataConfiguration()
    : m_realFormat(kDefaultRealFormat),
      m_pointFormat(kDefaultRealFormat),
      m_repository(std::make_unique<CDataDefinitionRepository>()) {}

CDataConfiguration::~CDataConfiguration() = default;

CDataConfiguration* CDataConfiguration::GetInstance() {
    static CDataConfiguration instance;
    // The load runs outside the constructor: it asks for the instance itself, and is not repeated when it throws.
    static bool isStarted = false;
    if (!isStarted) {
        // Set before the work starts, so that a nested call during the load gets the instance back
        // instead of starting the load again.
        isStarted = true;
        // Must come before the profile: a definition stores the result of its lookup, so a reader
        // registered later would leave it with null.
        instance.RegisterGenericReaderWriter();
        instance.LoadDataProfile();
    }
    return &instance;
}

CDataDefinition* CDataConfiguration::GetDefinition(std::wstring_view id) const {
    return m_repository->FindById(id);
}

void CDataConfiguration::AddSharedDefinitions(const std::vector<boost::shared_ptr<CDataDefinition>>& definitions) {
    for (const auto& definition : definitions) m_repository->AddShared(definition);
}

void CDataConfiguration::ClearSharedDefinitions() {
    m_repository->ClearShared();
}

IDataReader* CDataConfiguration::FindReader(std::wstring_view classTag) const {
    return FindShared(m_readers, classTag).get();
}

IDataWriter* CDataConfiguration::FindWriter(std::wstring_view classTag) const {
    return FindShared(m_writers, classTag).get();
}

int CDataConfiguration::RegisterGenericReaderWriter() {
    // An entry that already exists is kept, so a repeated call does not invalidate the pointers
    // that definitions hold.
    m_readers.try_emplace(Internal::kGenericClassTag, std::make_unique<Internal::CDR_0000>());
    m_writers.try_emplace(Internal::kGenericClassTag, std::make_unique<Internal::CDW_0000>());
    return 1;
}

int CDataConfiguration::LoadDataProfile() {
    // Pointers to profile definitions that were handed out earlier must not be used after this.
    m_repository->Clear();
    ReadDataProfile(LoadTextResource(kDataProfileResource), *this, *m_repository);
    return 1;
}

CDataProviderInfo* CDataConfiguration::LoadProviderModule(std::wstring_view fileName) {
    const HMODULE module = LoadLibraryW(fileName);
    if (!module) return nullptr;
    auto* const entry = GetProcAddress<CDataProviderInfo*()>(module, "GetDataProviderInfo");
    CDataProviderInfo* const info = entry ? entry() : nullptr;
    if (info) {
        // The record comes from the module, so the module stays loaded and its handle travels with
        // the record. Without a record nothing refers to the module, and it is freed at once.
        info->module = module;
    } else {
        FreeLibrary(module);
    }
    return info;
}

CString LoadTextResource(uint32_t id) {
    const std::string_view bytes = FindResourceBytes(GetOwnResourceHandle(), id, L"TEXT");
    // The text ends at the first zero byte. Without one, find answers npos and substr takes all
    // the bytes.
    return AnsiCodePage().Decode(bytes.substr(0, bytes.find('\0')));
}

}  // namespace TevGis::Data
