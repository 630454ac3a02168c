#include "foundation/text/base64.h"

#include <algorithm>
#include <array>

#include "host/os/code_page.h"
#include "host/os/unicode.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr size_t kGroupDigits = 4;
constexpr uint32_t kDigitMask = 0x3F;

// -1 for what is not in the alphabet.
constexpr auto kDigitValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t digit = 0; digit < kAlphabet.size(); ++digit) values[kAlphabet[digit]] = static_cast<int8_t>(digit);
    return values;
}();

bool IsBase64(std::string_view text) {
    const size_t end = std::min(text.find_first_not_of(kAlphabet), text.size());
    return end % kGroupDigits != 1 && text.find_first_not_of(kPadding, end) == text.npos;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string base64;
    base64.reserve((bytes.size() + 2) / 3 * kGroupDigits);
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << kByteBits | byte;
        for (count += kByteBits; count >= kDigitBits; count -= kDigitBits) {
            base64 += kAlphabet[bits >> (count - kDigitBits) & kDigitMask];
        }
    }
    if (count > 0) base64 += kAlphabet[bits << (kDigitBits - count) & kDigitMask];
    while (base64.size() % kGroupDigits != 0) base64 += kPadding;
    return base64;
}

std::string Base64Decode(std::string_view base64) {
    std::string bytes(base64.size() * kDigitBits / kByteBits, '\0');
    size_t size = 0;
    // A compressed network is tens of millions of digits, so whole groups go first, three bytes at a time.
    for (; base64.size() >= kGroupDigits; base64.remove_prefix(kGroupDigits)) {
        const auto valueAt = [&](size_t index) { return int{kDigitValues[static_cast<unsigned char>(base64[index])]}; };
        const int first = valueAt(0);
        const int second = valueAt(1);
        const int third = valueAt(2);
        const int fourth = valueAt(3);
        if ((first | second | third | fourth) < 0) break;
        const int group = first << 3 * kDigitBits | second << 2 * kDigitBits | third << kDigitBits | fourth;
        bytes[size] = static_cast<char>(group >> 2 * kByteBits);
        bytes[size + 1] = static_cast<char>(group >> kByteBits);
        bytes[size + 2] = static_cast<char>(group);
        size += 3;
    }
    // The rest, up to the first character that is no digit.
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char digit : base64) {
        if (kDigitValues[digit] < 0) break;
        bits = bits << kDigitBits | kDigitValues[digit];
        count += kDigitBits;
        if (count >= kByteBits) {
            count -= kByteBits;
            bytes[size++] = static_cast<char>(bits >> count);
        }
    }
    bytes.resize(size);
    return bytes;
}

CString& Base64EncodeText(CString& base64, std::wstring_view text) {
    return base64 = FromUtf8(Base64Encode(AnsiCodePage().Encode(text)));
}

CString& Base64DecodeText(CString& text, std::wstring_view base64) {
    return text = AnsiCodePage().Decode(Base64Decode(ToUtf8(base64)).c_str());
}

CString& Base64EncodeBytes(CString& base64, const void* bytes, uint32_t count) {
    return base64 = FromUtf8(Base64Encode({static_cast<const char*>(bytes), count}));
}

CString& Base64DecodeUnicode(CString& text, const wchar_t* base64, uint32_t count) {
    return DecodeUnicodeTextBase64(text, {base64, count});
}

CString& EncodeUnicodeTextBase64(CString& base64, std::wstring_view text) {
    return base64 = FromUtf8(Base64Encode(ToUtf16Bytes(text)));
}

CString& DecodeUnicodeTextBase64(CString& text, std::wstring_view base64) {
    std::string digits = ToUtf8(base64);
    std::erase_if(digits, [](char digit) { return CString::kWhiteSpace.find(digit) != std::wstring_view::npos; });
    const CString decoded = IsBase64(digits) ? FromUtf16Bytes(Base64Decode(digits)) : CString();
    return text = decoded.GetString();  // Up to the first NUL.
}
