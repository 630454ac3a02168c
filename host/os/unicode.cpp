#include "host/os/unicode.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kEndOfSurrogates = 0xE000;
constexpr char32_t kFirstPair = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

// The first character that needs one, two and three continuation bytes.
constexpr char32_t kFirstWithContinuations[] = {0, 0x80, 0x800, kFirstPair};

char32_t Valid(char32_t code) {
    const bool surrogate = code >= kFirstHighSurrogate && code < kEndOfSurrogates;
    return surrogate || code > kLastCharacter ? kReplacement : code;
}

// Takes one character off the front; of a broken sequence, what was read before it broke.
char32_t ReadUtf8(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;

    const int continuations = std::countl_one(lead) - 1;
    if (continuations < 1 || continuations > 3) return kReplacement;
    char32_t code = lead & (0x3F >> continuations);
    for (int i = 0; i < continuations; ++i) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    return code < kFirstWithContinuations[continuations] ? kReplacement : Valid(code);
}

// Narrows the ASCII at the front in blocks that the compiler turns into vector code.
char* NarrowAsciiBlocks(std::wstring_view& text, char* out) {
    constexpr size_t kBlock = 16;
    for (; text.size() >= kBlock; text.remove_prefix(kBlock), out += kBlock) {
        // Narrowed between arrays of their own, which nothing else can reach, so no overlap needs to be ruled out.
        uint32_t block[kBlock];
        std::memcpy(block, text.data(), sizeof block);
        uint32_t bits = 0;
        for (const uint32_t code : block) bits |= code;
        if (bits >= 0x80) break;
        char narrow[kBlock];
        for (size_t i = 0; i < kBlock; ++i) narrow[i] = static_cast<char>(block[i]);
        std::memcpy(out, narrow, kBlock);
    }
    return out;
}

// A character in UTF-8.
char* WriteUtf8(wchar_t character, char* out) {
    const char32_t code = Valid(character);
    int continuations = 3;
    while (code < kFirstWithContinuations[continuations]) --continuations;
    const unsigned marker = continuations == 0 ? 0 : 0xFF80 >> continuations;
    *out++ = static_cast<char>(marker | code >> 6 * continuations);
    while (continuations-- > 0) *out++ = static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
    return out;
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
    std::string bytes;
    AppendUtf8(bytes, text);
    return bytes;
}

void AppendUtf8(std::string& bytes, std::wstring_view text) {
    constexpr size_t kLongestCharacter = 4;
    size_t used = bytes.size();
    bytes.resize(used + text.size());  // room for ASCII; a wider character makes more
    for (;;) {
        used = NarrowAsciiBlocks(text, bytes.data() + used) - bytes.data();
        for (; !text.empty() && static_cast<char32_t>(text.front()) < kFirstWithContinuations[1]; text.remove_prefix(1))
            bytes[used++] = static_cast<char>(text.front());
        if (text.empty()) break;
        const wchar_t character = text.front();
        text.remove_prefix(1);
        const size_t needed = used + kLongestCharacter + text.size();
        if (needed > bytes.size()) bytes.resize(std::max(needed, bytes.size() + bytes.size() / 2));
        used = WriteUtf8(character, bytes.data() + used) - bytes.data();
    }
    bytes.resize(used);
}

CString FromUtf8(std::string_view bytes) {
    CString text;
    AppendUtf8(text, bytes);
    return text;
}

// In blocks that the compiler turns into vector code.
wchar_t* WidenAscii(std::string_view& bytes, wchar_t* out) {
    constexpr size_t kBlock = 16;
    for (; bytes.size() >= kBlock; bytes.remove_prefix(kBlock), out += kBlock) {
        unsigned char block[kBlock];
        std::copy_n(bytes.data(), kBlock, block);
        unsigned char bits = 0;
        for (const unsigned char byte : block) bits |= byte;
        if (bits >= 0x80) break;
        for (size_t i = 0; i < kBlock; ++i) out[i] = block[i];
    }
    return out;
}

void AppendUtf8(CString& text, std::string_view bytes) {
    if (bytes.empty()) return;
    wchar_t* const start = text.GetBufferToAppend(bytes.size());
    wchar_t* out = WidenAscii(bytes, start + text.GetLength());
    while (!bytes.empty()) {
        *out = static_cast<wchar_t>(ReadUtf8(bytes));
        out = WidenAscii(bytes, out + 1);
    }
    text.ReleaseBuffer(out - start);
}

std::u16string ToUtf16(std::wstring_view text) {
    std::u16string units;
    for (const wchar_t character : text) {
        const char32_t code = Valid(character);
        if (code < kFirstPair) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstPair) >> 10));
            units += static_cast<char16_t>(kFirstLowSurrogate + (code & 0x3FF));
        }
    }
    return units;
}

CString FromUtf16(std::u16string_view units) {
    const auto isIn = [&](size_t i, char32_t first, char32_t end) {
        return i < units.size() && units[i] >= first && units[i] < end;
    };
    CString text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (isIn(i, kFirstHighSurrogate, kFirstLowSurrogate) && isIn(i + 1, kFirstLowSurrogate, kEndOfSurrogates)) {
            code = kFirstPair + ((code - kFirstHighSurrogate) << 10) + (units[++i] - kFirstLowSurrogate);
        }
        text += static_cast<wchar_t>(Valid(code));
    }
    return text;
}

std::string ToUtf16Bytes(std::wstring_view text) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

CString FromUtf16Bytes(std::string_view bytes) {
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        units +=
            static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
    }
    return FromUtf16(units);
}
