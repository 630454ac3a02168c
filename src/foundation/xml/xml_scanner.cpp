#include "foundation/xml/xml_scanner.h"

#include <cwchar>

#include "foundation/xml/xml_names.h"
#include "host/os/format.h"

namespace {

// A piece of markup as far as it could be read.
struct Markup {
    XmlTokenKind kind;
    const wchar_t* end;  // Behind the markup; null when the text ends inside it.
    const wchar_t* incorrectPart = nullptr;
    const wchar_t* reportedAt = nullptr;  // Null for the start of the token.
};

bool IsNameStart(wchar_t character) {
    static constexpr XmlDelimiters kExcluded(";<=>?@[\\]^`");
    return character > L'9' && !kExcluded.Contains(character);
}

// Behind the first '>' outside quotes. Nearly every character of a stored network passes through here.
const wchar_t* EndOfTag(const wchar_t* at) {
    static constexpr XmlDelimiters kStops(">\"'");
    while (true) {
        at = kStops.FindIn(at);
        if (*at == L'>') return at + 1;
        if (!*at) return nullptr;
        const wchar_t* closingQuote = std::wcschr(at + 1, *at);
        if (!closingQuote) return nullptr;
        at = closingQuote + 1;
    }
}

// Behind the first `closing`, which may overlap the opening of its markup but never starts the text.
const wchar_t* EndOfClosing(const wchar_t* text, const wchar_t* at, std::wstring_view closing) {
    while ((at = std::wcschr(at, L'>'))) {
        const std::wstring_view before(text, at);
        ++at;
        if (before.size() > closing.size() && std::wstring_view(text, at).ends_with(closing)) return at;
    }
    return nullptr;
}

// Reading goes on behind the first '>' outside quotes, or at the next '<'.
Markup Incorrect(const wchar_t* part, const wchar_t* at) {
    if (!*at) return {XmlTokenKind::Malformed, nullptr};  // Cut off before anything was wrong.
    wchar_t quote = 0;
    for (; *at; ++at) {
        if (*at == L'<') return {XmlTokenKind::Malformed, at, part};
        if (*at == L'>' && !quote) return {XmlTokenKind::Malformed, at + 1, part};
        if (*at == quote) {
            quote = 0;
        } else if (!quote && IsXmlQuote(*at)) {
            quote = *at;
        }
    }
    return {XmlTokenKind::Malformed, nullptr, part};
}

// Markup that opens with "<!", of the kinds that may also stand inside a document type.
Markup ScanCommentOrDeclaration(const wchar_t* text, const wchar_t* open) {
    switch (open[2]) {
    case L'-':
        if (open[3] && open[3] != L'-') return Incorrect(L"comment tag", open + 3);
        return {XmlTokenKind::Comment, EndOfClosing(text, open, kCommentBrackets.closing)};
    case L'E':
    case L'A':
    case L'N': return {XmlTokenKind::Declaration, EndOfTag(open)};
    default: return Incorrect(L"! tag", open + 2);
    }
}

Markup ScanNestableMarkup(const wchar_t* text, const wchar_t* open) {
    if (IsNameStart(open[1])) return {XmlTokenKind::StartTag, EndOfTag(open + 1)};
    switch (open[1]) {
    case L'/': return {XmlTokenKind::EndTag, EndOfClosing(text, open, kEndTagBrackets.closing)};
    case L'?': return {XmlTokenKind::Instruction, EndOfClosing(text, open, kInstructionBrackets.closing)};
    case L'!': return ScanCommentOrDeclaration(text, open);
    default: return Incorrect(L"tag name character", open + 1);
    }
}

Markup ScanDocumentType(const wchar_t* text, const wchar_t* open) {
    static constexpr XmlDelimiters kStops("<>");
    const wchar_t* lastNestedClose = nullptr;
    const wchar_t* at = kStops.FindIn(open + 1);
    while (*at == L'<') {
        Markup nested = ScanNestableMarkup(text, at);
        nested.reportedAt = lastNestedClose;
        if (nested.incorrectPart) return nested;
        if (!nested.end) return {XmlTokenKind::Declaration, nullptr};
        lastNestedClose = nested.end - 1;
        at = kStops.FindIn(nested.end);
    }
    return {XmlTokenKind::Declaration, *at ? at + 1 : nullptr};
}

Markup ScanMarkup(const wchar_t* text, const wchar_t* open) {
    if (open[1] == L'!' && open[2] == L'D') return ScanDocumentType(text, open);
    if (open[1] == L'!' && open[2] == L'[') {
        if (open[3] && open[3] != L'C') return Incorrect(L"tag", open + 3);
        return {XmlTokenKind::CData, EndOfClosing(text, open, kCDataBrackets.closing)};
    }
    return ScanNestableMarkup(text, open);
}

// In <a b=x/> the slash belongs to the value.
bool IsEmptyElementTag(const wchar_t* open, const wchar_t* end) {
    const wchar_t* slash = end - 2;
    if (*slash != L'/') return false;
    return IsXmlQuote(slash[-1]) || IsXmlSpace(slash[-1]) || ScanTagName(open + 1).end() == slash;
}

CXmlToken ScanCharacterData(const wchar_t* text, int offset) {
    static constexpr XmlDelimiters kStops("<>");
    const wchar_t* start = text + offset;
    const wchar_t* end = SkipWhitespace(start);
    if (!*end || *end == L'<') return {XmlTokenKind::Whitespace, offset, static_cast<int>(end - start)};
    end = kStops.FindIn(end);
    if (*end == L'>') ++end;
    return {XmlTokenKind::Text, offset, static_cast<int>(end - start)};
}

const wchar_t* NameOfMarkup(XmlTokenKind kind) {
    switch (kind) {
    case XmlTokenKind::StartTag: return L"Element tag";
    case XmlTokenKind::EndTag: return L"Element end tag";
    case XmlTokenKind::CData: return L"CDATA Section";
    case XmlTokenKind::Instruction: return L"Processing instruction";
    case XmlTokenKind::Comment: return L"Comment";
    case XmlTokenKind::Declaration: return L"Doctype";
    default: return L"tag";
    }
}

}  // namespace

CXmlToken ScanToken(const wchar_t* text, int offset) {
    const wchar_t* start = text + offset;
    if (!*start) return {XmlTokenKind::EndOfText, offset};
    if (*start != L'<') return ScanCharacterData(text, offset);

    const Markup markup = ScanMarkup(text, start);
    if (!markup.end) return {XmlTokenKind::Malformed, offset, static_cast<int>(std::wcslen(start))};
    return {markup.kind, offset, static_cast<int>(markup.end - start),
            markup.kind == XmlTokenKind::StartTag && IsEmptyElementTag(start, markup.end)};
}

CString DescribeMalformedToken(const wchar_t* text, int offset) {
    const Markup markup = ScanMarkup(text, text + offset);
    if (!markup.end) return FormatText(L"%s at offset %d unterminated", NameOfMarkup(markup.kind), offset);
    return FormatText(L"Incorrect %s at offset %d", markup.incorrectPart,
                      markup.reportedAt ? markup.reportedAt - text : offset);
}
