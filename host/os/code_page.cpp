/*
 * Builds tables for single-byte code pages through iconv and converts text with them in both
 * directions. Find decodes all 256 byte values once, filling an array for decoding and a map for
 * encoding above ASCII, so later conversions need no iconv. One page is shared by the whole
 * process and handed out by reference; a successful SetAnsiCodePage therefore shows through
 * references already held.
 */
#include "host/os/code_page.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <iconv.h>

#include "host/os/unicode.h"

namespace {

constexpr int kWestern = 1252;

// Nothing for the start of a longer sequence. A byte that the page leaves unassigned stands for itself.
std::optional<wchar_t> DecodeByte(iconv_t converter, unsigned char byte) {
    // Preset to the byte, which stays the answer when iconv rejects it and writes nothing.
    wchar_t character = byte;
    char* in = reinterpret_cast<char*>(&byte);
    char* out = reinterpret_cast<char*>(&character);
    size_t inLeft = sizeof byte;
    size_t outLeft = sizeof character;
    // EINVAL marks an incomplete sequence, so the byte leads a longer one; other errors fall
    // through to the preset value.
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno == EINVAL) return {};
    iconv(converter, nullptr, nullptr, &out, &outLeft);  // Pages with combining marks hold a letter back.
    return character;
}

CodePage& CurrentAnsiCodePage() {
    // Built on first use; value() throws if iconv does not offer this page.
    static CodePage page = CodePage::Find(kWestern).value();
    return page;
}

}  // namespace

std::optional<CodePage> CodePage::Find(int number) {
    const iconv_t converter = iconv_open("WCHAR_T", ("CP" + std::to_string(number)).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);

    CodePage page;
    // The counter must be wider than a byte, or it could never reach 256 and end the loop.
    for (wchar_t byte = 0; byte < std::ssize(page.m_characters); ++byte) {
        const std::optional<wchar_t> character = DecodeByte(converter, static_cast<unsigned char>(byte));
        // Refuses multi-byte pages and those whose lower half is not ASCII, since encoding and
        // decoding take shortcuts for ASCII.
        if (!character || (byte < kAsciiCount && character != byte)) return {};
        page.m_characters[byte] = *character;
        // emplace keeps an existing entry, so of two bytes that decode alike the lower one is used
        // for encoding.
        if (byte >= kAsciiCount) page.m_bytesAboveAscii.emplace(*character, static_cast<char>(byte));
    }
    return page;
}

char CodePage::EncodeAbove(wchar_t character) const {
    const auto found = m_bytesAboveAscii.find(character);
    return found == m_bytesAboveAscii.end() ? '?' : found->second;
}

std::string CodePage::Encode(std::wstring_view text) const {
    std::string bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(), [this](wchar_t character) { return Encode(character); });
    return bytes;
}

CString CodePage::Decode(std::string_view bytes) const {
    CString text;
    AppendDecoded(text, bytes);
    return text;
}

void CodePage::AppendDecoded(CString& text, std::string_view bytes) const {
    const size_t kept = text.GetLength();
    // Worked out beforehand, because the loop below uses up the bytes. Each byte yields exactly
    // one character.
    const size_t length = kept + bytes.size();
    wchar_t* out = WidenAscii(bytes, text.GetBufferToAppend(bytes.size()) + kept);
    while (!bytes.empty()) {
        *out = Decode(bytes.front());
        bytes.remove_prefix(1);
        out = WidenAscii(bytes, out + 1);
    }
    text.ReleaseBuffer(length);
}

const CodePage& AnsiCodePage() {
    return CurrentAnsiCodePage();
}

bool SetAnsiCodePage(int number) {
    std::optional<CodePage> page = CodePage::Find(number);
    // On failure the page in use stays as it was.
    if (page) CurrentAnsiCodePage() = std::move(*page);
    return page.has_value();
}
