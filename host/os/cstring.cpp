/*
 * Implements a wide string whose copies share one block until one of them is changed. A block
 * holds the owner count, length and capacity, followed by the characters and a terminator; empty
 * text needs no block. Edits in place first call GetBuffer or GetBufferToAppend, which move the
 * text to a block of its own if the present one is shared or too small, and then ReleaseBuffer if
 * the length changes.
 */
#include "host/os/cstring.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <new>
#include <stdexcept>

#include "host/os/large_pages.h"

namespace {

// One below the 32-bit limit, so that the length plus the terminator still fits.
constexpr size_t kLongestText = INT32_MAX - 1;
constexpr wchar_t kLastAscii = 0x7F;

// The C library's own Unicode locale; null where it is missing, and then only ASCII letters have a case.
locale_t UnicodeLocale() {
    // Created once and kept for the life of the process.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

}  // namespace

wchar_t ToUpper(wchar_t character) {
    if (character > kLastAscii && UnicodeLocale()) return static_cast<wchar_t>(towupper_l(character, UnicodeLocale()));
    return character >= L'a' && character <= L'z' ? character - L'a' + L'A' : character;
}

wchar_t ToLower(wchar_t character) {
    if (character > kLastAscii && UnicodeLocale()) return static_cast<wchar_t>(towlower_l(character, UnicodeLocale()));
    return character >= L'A' && character <= L'Z' ? character - L'A' + L'a' : character;
}

// Orders by lower-case character value, not by dictionary rules: '_' (95) comes before "Z", which
// is compared as 'z' (122).
int CompareNoCase(std::wstring_view left, std::wstring_view right) {
    const size_t shared = std::min(left.size(), right.size());
    for (size_t i = 0; i < shared; ++i) {
        if (left[i] == right[i]) continue;
        const wchar_t a = ToLower(left[i]);
        const wchar_t b = ToLower(right[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    // At most one side is longer than the shared part, so the result is -1, 0 or 1: "ab" against
    // "abc" gives 0 - 1.
    return (left.size() > shared) - (right.size() > shared);
}

// A null pointer counts as empty text.
CString::CString(const wchar_t* text) : CString(text ? std::wstring_view(text) : std::wstring_view()) {}

CString::CString(std::wstring_view text) {
    if (text.empty()) return;
    m_data = Allocate(text.size());
    text.copy(m_data->Characters(), text.size());
    ReleaseBuffer(text.size());
}

CString::Data* CString::Allocate(size_t capacity) {
    if (capacity > kLongestText) throw std::length_error("text too long");
    const size_t size = sizeof(Data) + (capacity + 1) * sizeof(wchar_t);
    void* memory = ::operator new(size);
    PreferLargePages(memory, size);
    // Starts with one owner and length zero; the characters stay unset until the caller writes
    // them and calls ReleaseBuffer.
    return new (memory) Data{1, 0, static_cast<int32_t>(capacity)};
}

void CString::Free(Data* data) noexcept {
    ::operator delete(data);
}

// A shared block never counts as room, however large, because writing to it would change the other
// owners' text.
bool CString::HasOwnRoom(size_t capacity) const {
    return m_data && m_data->owners == 1 && static_cast<size_t>(m_data->capacity) >= capacity;
}

// Answers characters that no other string shares, with the present text kept. A capacity of 0 just
// ends the sharing. Earlier pointers and views may be invalid afterwards.
wchar_t* CString::GetBuffer(size_t capacity) {
    if (!HasOwnRoom(capacity)) {
        const std::wstring_view text = View();
        CString larger;
        larger.m_data = Allocate(std::max(capacity, text.size()));
        text.copy(larger.m_data->Characters(), text.size());
        larger.ReleaseBuffer(text.size());
        *this = std::move(larger);
    }
    return m_data->Characters();
}

wchar_t* CString::GetBufferToAppend(size_t count) {
    const size_t length = GetLength();
    const size_t total = length + count;
    if (HasOwnRoom(total)) return m_data->Characters();
    // Grows by at least half, so repeated appends seldom reallocate: 100 characters plus 1 ask for
    // 150. Only the extra room is capped, so a total that is too long still reaches Allocate and
    // throws.
    return GetBuffer(std::max(total, std::min(length + length / 2, kLongestText)));
}

// Needs a block of the string's own with at least this capacity, and the characters up to the
// length already written.
void CString::ReleaseBuffer(size_t length) {
    m_data->length = static_cast<int32_t>(length);
    m_data->Characters()[length] = L'\0';
}

int CString::CompareNoCase(std::wstring_view other) const {
    return ::CompareNoCase(*this, other);
}

CString CString::Right(int count) const {
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

// Out-of-range arguments are clamped: Mid(-2, 3) of "hello" is "hel". A request for the whole text
// shares the block instead of copying it.
CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    if (first == 0 && count >= GetLength()) return *this;
    return View().substr(first, std::max(count, 0));
}

CString& CString::AppendToLarger(std::wstring_view text) {
    if (text.empty()) return *this;
    const size_t length = GetLength();
    const size_t total = length + text.size();
    CString previous;  // The text may be a view of our own characters.
    // A second owner keeps the old block alive while the text is copied into the new one. With
    // enough room nothing moves, so no such hold is needed.
    if (!HasOwnRoom(total)) previous = *this;
    text.copy(GetBufferToAppend(text.size()) + length, text.size());
    ReleaseBuffer(total);
    return *this;
}

// Puts the text in place of count characters from first on: "XY" over one character at 1 turns
// "abc" into "aXYc", of length 3 - 1 + 2 = 4.
void CString::Splice(int first, int count, std::wstring_view text) {
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    const CString inserted = text;  // The text may be a view of our own characters.
    const size_t length = GetLength();
    const size_t total = length - count + text.size();
    wchar_t* place =
        GetBuffer(HasOwnRoom(total) ? total : std::max(total, std::min(length + length / 2, kLongestText))) + first;
    // The tail moves before the insertion, which could otherwise overwrite it, and with move
    // because the two ranges can overlap.
    std::wstring_view::traits_type::move(place + text.size(), place + count, length - first - count);
    inserted.View().copy(place, text.size());
    ReleaseBuffer(total);
}

int CString::Replace(wchar_t from, wchar_t to) {
    const int count = static_cast<int>(std::ranges::count(View(), from));
    // Leaves early so that a string without a match goes on sharing its block.
    if (count == 0) return 0;
    wchar_t* characters = GetBuffer(0);
    std::replace(characters, characters + GetLength(), from, to);
    return count;
}

// Builds the result apart, so both arguments may be views of this string. Inserted text is not
// searched again, and matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba" and
// answers 1.
int CString::Replace(std::wstring_view from, std::wstring_view to) {
    if (from.empty()) return 0;
    CString result;
    std::wstring_view rest = View();
    int count = 0;
    for (size_t found; (found = rest.find(from)) != rest.npos; ++count) {
        result += rest.substr(0, found);
        result += to;
        rest.remove_prefix(found + from.size());
    }
    if (count > 0) *this = std::move(result += rest);
    return count;
}

// Maps one character to one character, so the length and terminator stay valid and ReleaseBuffer
// is not needed.
CString& CString::MapCharacters(wchar_t (*map)(wchar_t)) {
    if (IsEmpty()) return *this;
    wchar_t* characters = GetBuffer(0);
    std::transform(characters, characters + GetLength(), characters, map);
    return *this;
}

CString& CString::MakeUpper() {
    return MapCharacters(ToUpper);
}

CString& CString::MakeLower() {
    return MapCharacters(ToLower);
}

CString& CString::TrimLeft(std::wstring_view characters) {
    // When every character is trimmed the search answers npos, which the minimum turns into the
    // length, and Mid gives empty text.
    return *this = Mid(static_cast<int>(std::min(View().find_first_not_of(characters), View().size())));
}

CString& CString::TrimRight(std::wstring_view characters) {
    // When nothing is left the search answers npos, and adding 1 wraps it to 0, so Left gives
    // empty text.
    return *this = Left(static_cast<int>(View().find_last_not_of(characters) + 1));
}
