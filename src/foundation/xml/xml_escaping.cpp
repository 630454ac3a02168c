#include "foundation/xml/xml_escaping.h"

#include <algorithm>
#include <array>
#include <string>

#include "host/os/code_page.h"
#include "host/os/format.h"

namespace {

constexpr size_t kNone = std::wstring_view::npos;

// A reference as it stands in a text, and the character that it means.
struct Reference {
    std::wstring_view text;
    wchar_t character = 0;
};

constexpr std::array<Reference, 5> kNamedReferences{
    {{L"&lt;", L'<'}, {L"&amp;", L'&'}, {L"&gt;", L'>'}, {L"&apos;", L'\''}, {L"&quot;", L'"'}}};

bool IsAscii(wchar_t character) {
    return static_cast<uint32_t>(character) < 0x80;
}

bool IsReferenceNameStart(wchar_t character) {
    return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z') || character == L':' ||
           character == L'_' || !IsAscii(character);
}

bool IsReferenceNamePart(wchar_t character) {
    return IsReferenceNameStart(character) || (character >= L'0' && character <= L'9') || character == L'-' ||
           character == L'.';
}

// Whether the text, which starts with '&', goes on like a reference, known or not.
bool StartsWithReference(std::wstring_view text) {
    if (text.size() < 2 || !(text[1] == L'#' || IsReferenceNameStart(text[1]))) return false;
    const auto end = std::find_if_not(text.begin() + 2, text.end(), IsReferenceNamePart);
    return end != text.end() && *end == L';';
}

// The number that the leading digits form.
uint32_t ReadDigits(std::wstring_view digits, uint32_t base) {
    constexpr std::wstring_view kDigits = L"0123456789abcdef";
    uint32_t number = 0;
    for (const wchar_t character : digits) {
        const size_t digit = kDigits.find(ToLower(character));
        if (digit >= base) break;
        number = number * base + static_cast<uint32_t>(digit);
    }
    return number;
}

Reference ReadNumericReference(std::wstring_view text) {
    constexpr size_t kMostDigits = 7;
    constexpr uint32_t kLow16Bits = 0xFFFF;
    const bool isHexadecimal = text.starts_with(L"&#x");
    const size_t first = isHexadecimal ? 3 : 2;
    const size_t count = text.substr(first, kMostDigits + 1).find(L';');
    if (count == kNone) return {};
    const uint32_t number = ReadDigits(text.substr(first, count), isHexadecimal ? 16 : 10);
    return {text.substr(0, first + count + 1), static_cast<wchar_t>(number & kLow16Bits)};
}

// The text starts with '&', which stands for itself unless it opens a reference that is known.
Reference ReadReference(std::wstring_view text) {
    for (const Reference& named : kNamedReferences) {
        if (text.starts_with(named.text)) return named;
    }
    const Reference numeric = text.starts_with(L"&#") ? ReadNumericReference(text) : Reference();
    return numeric.character ? numeric : Reference{L"&", L'&'};
}

bool IsQuoted(wchar_t character) {
    return character == L'=' || !IsAscii(character);
}

constexpr size_t kGroupLength = 3;  // '=' and two digits.

// A byte from 0x80 up is written like a UTF-8 sequence, whose first byte tells its length. 0 when it starts none.
size_t GroupCount(int firstPair) {
    if (firstPair < 0x7F) return 1;
    if (firstPair < 0xC0) return 0;
    if (firstPair < 0xE0) return 2;
    if (firstPair < 0xF0) return 3;
    if (firstPair < 0xF8) return 4;
    if (firstPair < 0xFC) return 5;
    return firstPair < 0xFE ? 6 : 0;
}

// The text as the code page's bytes, read one at a time: a character that the page lacks reads as its default byte.
class ByteView {
public:
    ByteView(std::wstring_view text, const CodePage& page) : m_text(text), m_page(page) {}

    size_t size() const { return m_text.size(); }
    char operator[](size_t index) const { return m_page.Encode(m_text[index]); }

private:
    std::wstring_view m_text;
    const CodePage& m_page;
};

int PairOfGroup(const ByteView& groups, size_t start, size_t index) {
    return DecodeHexPair(groups[start + index * kGroupLength + 1], groups[start + index * kGroupLength + 2]);
}

// Only the last two groups count; subtracting 2 takes the marker bit of the last one out again.
char ByteOfGroups(const ByteView& groups, size_t start, size_t count) {
    const int last = PairOfGroup(groups, start, count - 1);
    return static_cast<char>(count == 1 ? last : (PairOfGroup(groups, start, count - 2) - 2) * 64 + last);
}

}  // namespace

CString EncodeXmlValue(std::wstring_view text) {
    return QuoteNonAsciiText(EscapeXmlMarkup(text));
}

CString DecodeXmlValue(std::wstring_view text) {
    if (!NeedsXmlDecoding(text)) return text;
    if (text.find(L'&') == kNone) return UnquoteNonAsciiText(text);
    return UnquoteNonAsciiText(UnescapeXmlMarkup(text));
}

bool NeedsXmlDecoding(std::wstring_view text) {
    // A reference or what IsQuoted tells, found in blocks whose characters are tested without a branch each, which
    // the compiler turns into vector code.
    const auto needs = [](wchar_t character) {
        return static_cast<unsigned>(character == L'&') | static_cast<unsigned>(IsQuoted(character));
    };
    constexpr size_t kBlock = 16;
    for (; text.size() >= kBlock; text.remove_prefix(kBlock)) {
        unsigned any = 0;
        for (size_t i = 0; i < kBlock; ++i) any |= needs(text[i]);
        if (any) return true;
    }
    return std::ranges::any_of(text, needs);
}

CString EscapeXmlAttribute(std::wstring_view text) {
    return EscapeXmlCharacters(text, L"\"<&", XmlReferences::Escape);
}

CString EscapeXmlMarkup(std::wstring_view text) {
    return EscapeXmlCharacters(text, L"<&>'\"", XmlReferences::Keep);
}

CString EscapeXmlCharacters(std::wstring_view text, std::wstring_view characters, XmlReferences references) {
    CString escaped;
    for (size_t found; (found = text.find_first_of(characters)) != kNone; text.remove_prefix(1)) {
        escaped += text.substr(0, found);
        text.remove_prefix(found);
        const auto named = std::ranges::find(kNamedReferences, text.front(), &Reference::character);
        const bool isKept = named == kNamedReferences.end() ||
                            (references == XmlReferences::Keep && text.front() == L'&' && StartsWithReference(text));
        escaped += isKept ? text.substr(0, 1) : named->text;
    }
    return std::move(escaped) + text;
}

CString UnescapeXmlMarkup(std::wstring_view text) {
    CString plain;
    for (size_t found; (found = text.find(L'&')) != kNone;) {
        const Reference reference = ReadReference(text.substr(found));
        plain += text.substr(0, found);
        plain += reference.character;
        text.remove_prefix(found + reference.text.size());
    }
    return std::move(plain) + text;
}

CString QuoteNonAsciiText(std::wstring_view text) {
    if (std::ranges::none_of(text, IsQuoted)) return text;
    CString quoted;
    for (const unsigned char byte : AnsiCodePage().Encode(text)) {
        if (byte == '=') {
            quoted += L"=3D";
        } else if (IsAscii(byte)) {
            quoted += static_cast<wchar_t>(byte);
        } else {
            AppendFormat(quoted, L"=%02X=%02X", 0xC0 + (byte >> 6), 0x80 + (byte & 0x3F));
        }
    }
    return quoted;
}

// The text goes to the code page's bytes, the groups become the bytes they stand for, and the bytes go back to text.
// That is done byte by byte here, without building the bytes: a large network holds a million such values.
CString UnquoteNonAsciiText(std::wstring_view text) {
    const CodePage& page = AnsiCodePage();
    const ByteView bytes(text, page);
    CString plain;
    wchar_t* const start = plain.GetBuffer(text.size());  // Every character comes from one byte at least.
    wchar_t* out = start;
    // A NUL ends the text, and so do groups that are cut off.
    const auto add = [&](char byte) { return byte != '\0' && (*out++ = page.Decode(byte), true); };
    // ASCII is the same in every page, and most of a text is plain ASCII, which is copied in runs.
    const auto isPlain = [](wchar_t character) { return character > 0 && IsAscii(character) && character != L'='; };
    for (size_t at = 0; at < bytes.size();) {
        const size_t run = std::find_if_not(text.begin() + at, text.end(), isPlain) - (text.begin() + at);
        out = std::copy_n(text.begin() + at, run, out);
        at += run;
        if (at == bytes.size()) break;
        if (bytes[at] != '=') {
            if (!add(bytes[at])) break;
            ++at;
            continue;
        }
        if (bytes.size() - at < kGroupLength) break;
        const size_t count = GroupCount(PairOfGroup(bytes, at, 0));
        if (bytes.size() - at < count * kGroupLength) break;
        if (count > 0 && !add(ByteOfGroups(bytes, at, count))) break;
        at += count > 0 ? count * kGroupLength : 1;
    }
    plain.ReleaseBuffer(out - start);
    return plain;
}

int DecodeHexPair(char high, char low) {
    const auto digit = [](char character) {
        if (character >= '0' && character <= '9') return character - '0';
        return character >= 'A' && character <= 'F' ? character - 'A' + 10 : 0;
    };
    return 16 * digit(high) + digit(low);
}
