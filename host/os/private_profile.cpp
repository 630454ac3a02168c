#include "host/os/private_profile.h"

#include <algorithm>
#include <vector>

#include "host/os/code_page.h"
#include "host/os/files.h"
#include "host/os/unicode.h"

namespace {

struct Section {
    CString name;
    CStringArray lines;
};

constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsUtf8(std::string_view bytes) {
    return ToUtf8(FromUtf8(bytes)) == bytes;
}

bool HoldsUtf8BeyondAscii(std::string_view bytes) {
    return std::ranges::any_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }) &&
           IsUtf8(bytes);
}

// Bytes that the reader would take for another text are of no use.
std::optional<std::string> IfReadBackAs(std::wstring_view text, std::string bytes) {
    if (DecodePrivateProfile(bytes) != text) return {};
    return bytes;
}

std::vector<Section> ReadSections(std::wstring_view path) {
    const CString text = DecodePrivateProfile(ReadFileBytes(path).value_or("")) + L'\n';
    std::vector<Section> sections;
    for (int start = 0, end; (end = text.Find(L'\n', start)) >= 0; start = end + 1) {
        const CString line = text.Mid(start, end - start).Trim();
        if (line.IsEmpty() || line[0] == L';') continue;
        if (line[0] == L'[') {
            const std::wstring_view heading = line.View().substr(1);
            sections.push_back({CString(heading.substr(0, heading.find(L']'))).Trim(), {}});
        } else if (!sections.empty()) {
            sections.back().lines.Add(line);
        }
    }
    return sections;
}

CStringArray ReadSection(std::wstring_view name, std::wstring_view path) {
    for (const Section& section : ReadSections(path)) {
        if (EqualNoCase(section.name, name)) return section.lines;
    }
    return {};
}

CStringArray CutToBuffer(const CStringArray& texts, size_t capacity) {
    CStringArray fitting;
    int room = static_cast<int>(capacity) - 2;
    for (const CString& text : texts) {
        if (room <= 0) break;
        fitting.Add(text.Left(room));
        room -= text.GetLength() + 1;
    }
    return fitting;
}

CString Unquoted(const CString& value) {
    const int last = value.GetLength() - 1;
    const bool isQuoted = last > 0 && value[0] == value[last] && (value[0] == L'"' || value[0] == L'\'');
    return isQuoted ? value.Mid(1, last - 1) : value;
}

}  // namespace

CString DecodePrivateProfile(std::string_view bytes) {
    if (bytes.starts_with(kUtf16Mark)) return FromUtf16Bytes(bytes.substr(kUtf16Mark.size()));
    if (bytes.starts_with(kUtf8Mark)) return FromUtf8(bytes.substr(kUtf8Mark.size()));
    return IsUtf8(bytes) ? FromUtf8(bytes) : AnsiCodePage().Decode(bytes);
}

std::optional<std::string> EncodePrivateProfile(std::wstring_view text, std::string_view oldBytes,
                                                std::wstring_view unchanged) {
    if (oldBytes.starts_with(kUtf16Mark)) return IfReadBackAs(text, std::string(kUtf16Mark) + ToUtf16Bytes(text));
    if (oldBytes.starts_with(kUtf8Mark)) return IfReadBackAs(text, std::string(kUtf8Mark) + ToUtf8(text));
    if (HoldsUtf8BeyondAscii(oldBytes)) return IfReadBackAs(text, ToUtf8(text));
    if (std::optional<std::string> inCodePage = IfReadBackAs(text, AnsiCodePage().Encode(text))) return inCodePage;
    if (!std::ranges::all_of(unchanged, CodePage::IsAscii)) return {};
    return IfReadBackAs(text, ToUtf8(text));
}

CStringArray GetPrivateProfileSectionNamesW(size_t capacity, std::wstring_view path) {
    CStringArray names;
    for (const Section& section : ReadSections(path)) names.Add(section.name);
    return CutToBuffer(names, capacity);
}

CStringArray GetPrivateProfileSectionW(std::wstring_view section, size_t capacity, std::wstring_view path) {
    return CutToBuffer(ReadSection(section, path), capacity);
}

CString GetPrivateProfileStringW(std::wstring_view section, std::wstring_view key, std::wstring_view defaultValue,
                                 size_t capacity, std::wstring_view path) {
    for (const CString& line : ReadSection(section, path)) {
        const int equals = line.Find(L'=');
        if (equals >= 0 && EqualNoCase(line.Left(equals).Trim(), key)) {
            return PrivateProfileValue(line.View().substr(equals + 1), capacity);
        }
    }
    return CString(defaultValue).Left(static_cast<int>(capacity) - 1);
}

CString PrivateProfileValue(std::wstring_view written, size_t capacity) {
    return Unquoted(CString(written).Trim()).Left(static_cast<int>(capacity) - 1);
}
