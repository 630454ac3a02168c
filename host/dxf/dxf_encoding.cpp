/*
 * Turns a group's raw bytes into UTF-8, by the version and code page that the header set. UTF-8
 * files and plain ASCII without escapes pass through as views of the input; other text is decoded
 * to UTF-16 and written as UTF-8 into the caller's buffer. Such a view lasts only as long as that
 * buffer stays unchanged.
 */
#include "host/dxf/dxf_encoding.h"

#include <charconv>

#include "host/dxf/dxf_file.h"
#include "host/os/numbers.h"
#include "host/os/unicode.h"

namespace {

constexpr std::string_view kFirstUtf8Version = "AC1021";
constexpr std::string_view kEscape = "\\U+";
constexpr size_t kEscapeLength = kEscape.size() + 4;

bool IsAscii(std::string_view bytes) {
    unsigned char bits = 0;
    for (const char byte : bytes) bits |= byte;
    return bits < 0x80;
}

// Takes a whole escape off the front.
std::optional<char16_t> TakeEscape(std::string_view& bytes) {
    constexpr int kHexadecimal = 16;
    if (bytes.size() < kEscapeLength || !bytes.starts_with(kEscape)) return {};
    uint16_t unit = 0;
    const char* last = bytes.data() + kEscapeLength;
    // Parsing must stop right after the fourth digit: \U+00E9 gives 0xE9, while \U+00G9 stops at
    // the G and stays as plain text.
    if (std::from_chars(bytes.data() + kEscape.size(), last, unit, kHexadecimal).ptr != last) return {};
    bytes.remove_prefix(kEscapeLength);
    return unit;
}

}  // namespace

void DxfEncoding::SetVersion(std::string_view version) {
    m_isUtf8 = version >= kFirstUtf8Version;
}

void DxfEncoding::SetCodePage(std::string_view name) {
    const size_t digits = name.find_first_of("0123456789");
    // ANSI_1252 gives 1252; a name without digits leaves the page as it was.
    if (digits != name.npos) m_codePage = CodePage::Find(_wtoi(FromUtf8(name.substr(digits))));
}

std::string_view DxfEncoding::Utf8Of(const DxfGroup& group, std::string& buffer) const {
    std::string_view bytes = group.value;
    if (m_isUtf8) return bytes;
    const bool isAscii = IsAscii(bytes);
    if (isAscii && bytes.find(kEscape) == bytes.npos) return bytes;
    if (!isAscii && !m_codePage) {
        throw DxfError(group.line, "the drawing's code page is not supported; export it as a DXF of R2007 or later");
    }

    // Two escapes can make one character, so the way leads through UTF-16.
    const CodePage& page = m_codePage ? *m_codePage : AnsiCodePage();
    std::u16string units;
    units.reserve(bytes.size());
    while (!bytes.empty()) {
        if (const std::optional<char16_t> unit = TakeEscape(bytes)) {
            units += *unit;
        } else {
            // Without a code page only ASCII bytes get this far, which is why the ANSI page can
            // serve instead.
            units += static_cast<char16_t>(page.Decode(bytes.front()));
            bytes.remove_prefix(1);
        }
    }
    return buffer = ToUtf8(FromUtf16(units));
}
