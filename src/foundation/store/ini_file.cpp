#include "foundation/store/ini_file.h"

#include "host/editor/support_path.h"
#include "host/os/format.h"
#include "host/os/private_profile.h"

namespace {

constexpr size_t kBufferLength = 10240;

int HandOut(CStringArray found, CStringArray& texts) {
    if (found.IsEmpty() || found[0].IsEmpty()) return 0;
    texts = std::move(found);
    return texts.GetSize();
}

}  // namespace

int GetIniSectionNames(std::wstring_view path, CStringArray& names) {
    return HandOut(GetPrivateProfileSectionNamesW(kBufferLength, path), names);
}

int GetIniSection(std::wstring_view path, std::wstring_view section, CStringArray& lines) {
    return HandOut(GetPrivateProfileSectionW(section, kBufferLength, path), lines);
}

BOOL ReadIniString(std::wstring_view baseName, std::wstring_view sectionWord, std::wstring_view keyWord,
                   CString& value) {
    CString path;
    if (acedFindFile(FormatText(L"%s.ini", baseName), path) != RTNORM) return FALSE;
    value = GetPrivateProfileStringW(FormatText(L"%s_%s", baseName, sectionWord),
                                     FormatText(L"%s_%s", baseName, keyWord), L"", kBufferLength, path);
    return !value.IsEmpty();
}

std::optional<CString> IniValueText(std::wstring_view value) {
    if (value.find_first_of(L"\r\n") != value.npos) return std::nullopt;
    for (CString written : {CString(value), FormatText(L"\"%s\"", value)}) {
        if (PrivateProfileValue(written, kBufferLength) == value) return written;
    }
    return std::nullopt;
}
