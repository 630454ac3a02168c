// The answers that depend on the installation: folders, message texts, settings and fixed names.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string_view>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/os/cstring.h"
#include "host/os/types.h"

namespace TevGis {

class CTopologyConfiguration;
class CTopology;

// The keys of the module's folders.
inline constexpr std::wstring_view kInstallFolder = L"install";
inline constexpr std::wstring_view kSupportFolder = L"support";
inline constexpr std::wstring_view kSymbolFolder = L"symbol";
inline constexpr std::wstring_view kNodesFolder = L"nodes";

class CModuleConfiguration {
public:
    static CModuleConfiguration* GetInstance();

    CModuleConfiguration(const CModuleConfiguration&) = delete;
    CModuleConfiguration& operator=(const CModuleConfiguration&) = delete;

    // The folder that the module's .ini file gives for the key, ending in a backslash; empty when it gives none.
    CString GetFolder(std::wstring_view key) const;
    // Rewrites every line of the .ini file that mentions the key; adds none. FALSE, with the file as it was, when the
    // file's encoding cannot hold the value.
    BOOL SetFolder(std::wstring_view key, std::wstring_view value);
    CString GetSymbolFolder() const { return GetFolder(kSymbolFolder); }

    // The module holds no message catalogue: a message's text is its number.
    CString GetMessageText(uint32_t message) const;

    double GetCoordinatePrecision() const { return 1000.0; }
    // "#" stands for a running number.
    CString GetPolygonNameTemplate() const { return L"Polygon_#"; }
    CString GetNodeNameTemplate() const { return L"Node_#"; }
    CString GetGeneralSettingsFileName() const { return L"GeneralSettings.gsxml"; }
    CString GetPolygonAuxNodeBlockName() const { return L"PolygonAuxNode"; }
    CString GetPolygonAuxNodeSymbolFile() const;

    // This installation has no settings, no repository file and no images: every caller keeps its own default.
    BOOL GetSettingInt(std::wstring_view /*key*/, int& /*value*/) const { return FALSE; }
    BOOL GetSettingString(std::wstring_view /*key*/, CString& /*value*/) const { return FALSE; }
    BOOL GetRepositoryLocation(CString& /*file*/, CString& /*folder*/, int) const { return TRUE; }
    HBITMAP LoadBitmap(uint32_t /*bitmap*/) const { return nullptr; }
    HICON LoadIcon(uint32_t /*icon*/, int, int, int, int) const { return nullptr; }

    // Read from the support folder on the first request.
    CTopologyConfiguration* GetTopologyConfiguration();
    CTopology* GetTopology(int topologyType);
    // The first topology that has the entity type; -1 when none has.
    int GetTopologyTypeOfEntityType(int entityType);
    BOOL IsEntityTypeOfTopology(int entityType, int topologyType);

    void RegisterName(const CString& name) { m_names.insert(name); }
    BOOL IsNameRegistered(std::wstring_view name) const { return m_names.contains(name); }
    // Nothing is ever cached here, so there is nothing to release.
    void ClearObjectCache() {}
    // Makes the network storage and the current document's auxiliary storage forget their symbol blocks.
    void ResetSymbolBlockCaches();

    int GetFixedInt1() const { return 0; }
    CString GetFixedText1() const { return {}; }
    int GetFixedInt2() const { return 0; }
    CString GetFixedText2() const { return {}; }
    int GetFixedInt3() const { return 1; }
    int GetFixedInt4() const { return 0; }
    int GetFixedInt5() const { return 2; }
    int GetFixedInt6() const { return 1; }
    int GetFixedInt7() const { return 4; }
    int GetFixedInt8() const { return 0; }
    double GetFixedReal1() const { return 0.05; }
    double GetFixedReal2() const { return 50.0; }
    double GetFixedReal3() const { return 1.0; }
    int GetFixedInt9() const { return 1; }
    int GetFixedInt10() const { return 0; }
    int GetFixedInt11() const { return 0; }
    int GetFixedInt12() const { return 0; }
    int GetFixedInt13() const { return 0; }
    int GetFixedInt14() const { return 1; }

private:
    CModuleConfiguration() = default;

    boost::shared_ptr<CTopologyConfiguration> m_topologyConfiguration;
    std::set<CString, std::less<>> m_names;
};

// Short for CModuleConfiguration::GetInstance()->GetMessageText.
CString MessageText(uint32_t message);

}  // namespace TevGis
