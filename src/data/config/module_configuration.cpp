#include "data/config/module_configuration.h"

#include <algorithm>

#include "foundation/store/ini_file.h"
#include "host/editor/support_path.h"
#include "host/os/files.h"
#include "host/os/format.h"
#include "host/os/private_profile.h"

namespace TevGis {
namespace {

// Names the .ini file, and starts the names of its section and keys.
constexpr std::wstring_view kIniBaseName = L"TEVX_Ostrel7";
constexpr std::wstring_view kIniSection = L"Main";

// Keeps the kind of line break that the text has.
CString ReplaceLinesThatMention(std::wstring_view text, std::wstring_view word, std::wstring_view newLine) {
    const std::wstring_view lineBreak = text.find(L"\r\n") == text.npos ? L"\n" : L"\r\n";
    CString result;
    while (!text.empty()) {
        std::wstring_view line = text.substr(0, text.find(L'\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with(L'\r')) line.remove_suffix(1);
        result += line.find(word) == line.npos ? line : newLine;
        result += lineBreak;
    }
    return result;
}

}  // namespace

CModuleConfiguration* CModuleConfiguration::GetInstance() {
    static CModuleConfiguration instance;
    return &instance;
}

CString CModuleConfiguration::GetFolder(std::wstring_view key) const {
    CString folder;
    if (!ReadIniString(kIniBaseName, kIniSection, key, folder)) return {};
    if (!folder.View().ends_with(L'\\')) folder += L'\\';
    return folder;
}

BOOL CModuleConfiguration::SetFolder(std::wstring_view key, std::wstring_view value) {
    // A folder that GetFolder would not give back as it was set, or that would bring a line of its own, is refused.
    const std::optional<CString> folder = IniValueText(value);
    if (!folder) return FALSE;
    CString path;
    if (acedFindFile(FormatText(L"%s.ini", kIniBaseName), path) != RTNORM) return FALSE;
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return FALSE;
    const CString oldText = DecodePrivateProfile(*bytes);
    const CString keyText = FormatText(L"%s_%s", kIniBaseName, key);
    const CString text = ReplaceLinesThatMention(oldText, keyText, FormatText(L"%s=%s", keyText, *folder));
    // Only what the change keeps decides whether the file may turn to UTF-8.
    const CString unchanged = ReplaceLinesThatMention(oldText, keyText, L"");
    const std::optional<std::string> newBytes = EncodePrivateProfile(text, *bytes, unchanged);
    return newBytes && ReplaceFileBytes(path, *newBytes);
}

CString CModuleConfiguration::GetMessageText(uint32_t message) const {
    return FormatText(L"%d", static_cast<int32_t>(message));
}

CString CModuleConfiguration::GetPolygonAuxNodeSymbolFile() const {
    return FormatText(L"%s%s.dwg", GetSymbolFolder(), GetPolygonAuxNodeBlockName());
}

CString MessageText(uint32_t message) {
    return CModuleConfiguration::GetInstance()->GetMessageText(message);
}

}  // namespace TevGis
