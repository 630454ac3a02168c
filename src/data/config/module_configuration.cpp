#include "data/config/module_configuration.h"

#include <string>

#include "foundation/store/ini_file.h"
#include "host/editor/support_path.h"
#include "host/os/code_page.h"
#include "host/os/files.h"
#include "host/os/format.h"
#include "host/os/unicode.h"

namespace TevGis {
namespace {

// Names the .ini file, and starts the names of its section and keys.
constexpr std::wstring_view kIniBaseName = L"TEVX_Ostrel7";
constexpr std::wstring_view kIniSection = L"Main";

// The host reads an .ini file as UTF-8 when it is valid as such, and as ANSI text otherwise.
std::string EncodeLike(std::string_view fileBytes, std::wstring_view text) {
    return ToUtf8(FromUtf8(fileBytes)) == fileBytes ? ToUtf8(text) : AnsiCodePage().Encode(text);
}

// Works on the bytes, so that the other lines stay exactly as they are, whatever their encoding.
std::string ReplaceLinesThatMention(std::string_view bytes, std::string_view word, std::string_view newLine) {
    const std::string_view lineBreak = bytes.find("\r\n") == std::string_view::npos ? "\n" : "\r\n";
    std::string result;
    while (!bytes.empty()) {
        std::string_view line = bytes.substr(0, bytes.find('\n'));
        bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        result += line.find(word) == std::string_view::npos ? line : newLine;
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
    CString path;
    if (acedFindFile(FormatText(L"%s.ini", kIniBaseName), path) != RTNORM) return FALSE;
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return FALSE;
    const std::string keyText = EncodeLike(*bytes, FormatText(L"%s_%s", kIniBaseName, key));
    const std::string line = keyText + "=" + EncodeLike(*bytes, value);
    return ReplaceFileBytes(path, ReplaceLinesThatMention(*bytes, keyText, line));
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
