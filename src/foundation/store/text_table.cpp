#include "foundation/store/text_table.h"

#include "foundation/text/base64.h"
#include "host/os/code_page.h"
#include "host/os/files.h"
#include "host/os/format.h"
#include "host/os/numbers.h"

namespace {

// In the order in which they are replaced.
constexpr std::pair<std::wstring_view, std::wstring_view> kEscapes[] = {
    {L"\\a", L"\a"}, {L"\\b", L"\b"}, {L"\\f", L"\f"}, {L"\\n", L"\n"},  {L"\\r", L"\r"},  {L"\\t", L"\t"},
    {L"\\v", L"\v"}, {L"\\?", L"?"},  {L"\\'", L"'"},  {L"\\\"", L"\""}, {L"\\\\", L"\\"},
};

CTextTableEntry ReadLine(const CString& line, bool prefixNumber) {
    const int blank = line.Find(L' ');
    const int number = blank < 0 ? 0 : _wtoi(line.Left(blank));
    CString text;
    DecodeUnicodeTextBase64(text, line.Mid(blank + 1));
    for (const auto& [sequence, character] : kEscapes) text.Replace(sequence, character);
    if (prefixNumber) text = FormatText(L"%d %s", number, text);
    return {number, std::wstring(text.View())};
}

}  // namespace

void CTextTable::Load(std::wstring_view path, bool prefixNumbers) {
    const CString text = AnsiCodePage().Decode(ReadFileBytes(path).value_or(""));
    for (int start = 0, end; start < text.GetLength(); start = end + 1) {
        end = text.Find(L'\n', start);
        if (end < 0) end = text.GetLength();
        const CTextTableEntry entry = ReadLine(text.Mid(start, end - start), prefixNumbers);
        m_texts.try_emplace(entry.GetNumber(), entry.GetText());
    }
}

void CTextTable::Save(std::wstring_view path) const {
    CString lines;
    CString base64;
    for (const auto& [number, text] : m_texts) {
        AppendFormat(lines, L"%d %s\r\n", number, EncodeUnicodeTextBase64(base64, text));
    }
    ReplaceFileBytes(path, AnsiCodePage().Encode(lines));
}

CString& CTextTable::GetText(CString& text, int number) const {
    const auto found = m_texts.find(number);
    return text = found == m_texts.end() ? CString() : CString(found->second);
}

std::wstring& CTextTable::GetText(std::wstring& text, int number) const {
    CString found;
    return text = GetText(found, number).View();
}
