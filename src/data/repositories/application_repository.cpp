#include "data/repositories/application_repository.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "data/config/module_configuration.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_file.h"
#include "host/os/code_page.h"
#include "host/os/format.h"

namespace TevGis {
namespace {

constexpr int kMainRepository = 0;

std::optional<CString> RepositoryFile(int which) {
    CString path;
    CString folder;
    if (!CModuleConfiguration::GetInstance()->GetRepositoryLocation(path, folder, which)) return std::nullopt;
    return path;
}

bool IsOutsideCodePage(wchar_t character) {
    return !AnsiCodePage().Holds(character);
}

constexpr uint32_t kFirstAfterControls = 0x20;

// What an XML text may hold: tab, line feed, carriage return and every other character from the space up to the end
// of Unicode, but for the surrogates, U+FFFE and U+FFFF.
bool IsXmlCharacter(wchar_t character) {
    constexpr uint32_t kFirstSurrogate = 0xD800;
    constexpr uint32_t kEndOfSurrogates = 0xE000;
    constexpr uint32_t kFirstNonCharacter = 0xFFFE;
    constexpr uint32_t kFirstAfterBasicPlane = 0x10000;
    constexpr uint32_t kLastCharacter = 0x10FFFF;
    const auto code = static_cast<uint32_t>(character);
    if (code < kFirstAfterControls) return code == L'\t' || code == L'\n' || code == L'\r';
    if (code >= kFirstSurrogate && code < kEndOfSurrogates) return false;
    return (code < kFirstNonCharacter || code >= kFirstAfterBasicPlane) && code <= kLastCharacter;
}

// A control character that XML refuses even as a reference. Its byte is quoted as a group, which reading unquotes.
bool IsQuotedControl(wchar_t character) {
    return character > 0 && static_cast<uint32_t>(character) < kFirstAfterControls && !IsXmlCharacter(character);
}

// The others that XML refuses (a NUL, a surrogate, U+FFFE, U+FFFF, what lies beyond Unicode) have no written form.
bool CanBeWritten(std::wstring_view key) {
    return std::ranges::all_of(
        key, [](wchar_t character) { return IsXmlCharacter(character) || IsQuotedControl(character); });
}

// A run that the code page holds, quoted, with its control characters quoted too.
CString QuoteKeyRun(std::wstring_view run) {
    const CString quoted = QuoteNonAsciiText(run);
    if (std::ranges::none_of(quoted.View(), IsQuotedControl)) return quoted;
    CString written;
    for (const wchar_t character : quoted.View()) {
        if (IsQuotedControl(character)) {
            AppendFormat(written, L"=%02X", static_cast<unsigned>(character));
        } else {
            written += character;
        }
    }
    return written;
}

// A key is stored as free text is, in the ANSI code page, which would turn a character that the page lacks into its
// default one. So each run of the key that the page holds goes through `code`, and each other character stays.
template <class Code>
CString ByCodePageRuns(std::wstring_view key, Code code) {
    CString result;
    while (!key.empty()) {
        const size_t held = std::ranges::find_if(key, IsOutsideCodePage) - key.begin();
        result += code(key.substr(0, held));
        if (held == key.size()) break;
        result += key[held];
        key.remove_prefix(held + 1);
    }
    return result;
}

// A character reference that reading the attribute decodes. It carries 16 bits, so a character beyond them, which
// the file's UTF-8 holds as well, is written as it stands.
CString WithCharacterReferences(std::wstring_view text) {
    constexpr wchar_t kLargestReferenced = 0xFFFF;
    CString written;
    for (const wchar_t character : text) {
        if (IsOutsideCodePage(character) && character <= kLargestReferenced) {
            AppendFormat(written, L"&#x%X;", static_cast<unsigned>(character));
        } else {
            written += character;
        }
    }
    return written;
}

// Reading decodes references twice, so a key that itself looks like a reference is escaped twice.
CString EncodeKey(std::wstring_view refId) {
    CString key = ByCodePageRuns(refId, QuoteKeyRun);
    if (UnescapeXmlMarkup(key) != key) key = EscapeXmlAttribute(key);
    return WithCharacterReferences(EscapeXmlAttribute(key));
}

// The attribute with its references decoded, which brings back the characters that the code page lacks.
CString DecodeKey(std::wstring_view attribute) {
    return ByCodePageRuns(attribute, DecodeXmlValue);
}

}  // namespace

CApplicationRepository* CApplicationRepository::GetInstance() {
    static CApplicationRepository instance = [] {
        CApplicationRepository repository;
        repository.ReadXml(kMainRepository);
        return repository;
    }();
    return &instance;
}

CString& CApplicationRepository::GetEntry(CString& out, std::wstring_view refId) const {
    const auto found = m_entries.find(refId);
    return out = found == m_entries.end() ? CString() : found->second;
}

int CApplicationRepository::SetEntry(const CString& refId, const CString& text) {
    if (text.Find(L"<?xml") >= 0 || !CanBeWritten(refId.View())) return 0;
    m_entries[refId] = text;
    SaveToFile(nullptr);
    return 1;
}

int CApplicationRepository::GetHidden(std::wstring_view refId) const {
    const auto found = m_hidden.find(refId);
    return found == m_hidden.end() ? 0 : found->second;
}

CString& CApplicationRepository::ToXml(CString& out) const {
    out = FormatText(LR"(<appRepository exploded="%d">)", m_exploded);
    for (const auto& [refId, text] : m_entries) {
        AppendFormat(out, LR"(<repositoryEntry refId="%s" hidden="%d">%s</repositoryEntry>)", EncodeKey(refId),
                     GetHidden(refId), text);
    }
    return out += L"</appRepository>";
}

void CApplicationRepository::WriteXml(std::wostream& out) const {
    CString text;
    out << ToXml(text).View();
}

int CApplicationRepository::ReadXml(int which) {
    const auto path = RepositoryFile(which);
    return path ? LoadFromFile(*path) : 0;
}

int CApplicationRepository::LoadFromFile(std::wstring_view path) {
    m_entries.clear();
    CXmlDocument xml;
    if (!xml.LoadFile(path)) return 0;
    Read(xml);
    return 1;
}

void CApplicationRepository::Read(const CXmlDocument& xml) {
    const XmlElement repository = xml.Root(L"appRepository");
    if (repository) m_exploded = repository.Int(L"exploded") == 1;
    for (const XmlElement entry : repository.Children(L"repositoryEntry")) {
        const CString refId = DecodeKey(entry.Attribute(L"refId"));
        if (!CanBeWritten(refId.View())) continue;  // It could not be saved again.
        m_entries.try_emplace(refId, entry.Content());
        m_hidden.try_emplace(refId, entry.Int(L"hidden"));
    }
}

int CApplicationRepository::SaveToFile(const wchar_t* path) const {
    const auto file = path ? CString(path) : RepositoryFile(kMainRepository);
    CString text;
    return file && ReadsBack(ToXml(text)) && WriteXmlFile(*file, text);
}

// A text that is not well-formed is lost at the next load, and an entry that is no fragment by itself may end early
// and bring in others.
bool CApplicationRepository::ReadsBack(const CString& text) const {
    const CXmlDocument xml(text);
    CApplicationRepository copy;
    copy.Read(xml);
    return xml.IsWellFormed() && copy.m_entries == m_entries;
}

}  // namespace TevGis
