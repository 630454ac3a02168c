// Wide text whose copies share their characters until one of them is changed.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

// The characters are always followed by a NUL. Like all of the host, the sharing is for one thread only.
class CString {
public:
    CString() = default;
    CString(const wchar_t* text);  // Null is the empty text.
    CString(std::wstring_view text);
    CString(const CString& other) noexcept : m_data(other.m_data) {
        if (m_data) ++m_data->owners;
    }
    CString(CString&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
    CString& operator=(CString other) noexcept {
        std::swap(m_data, other.m_data);
        return *this;
    }
    ~CString() {
        if (m_data && --m_data->owners == 0) Free(m_data);
    }

    int GetLength() const { return m_data ? m_data->length : 0; }
    bool IsEmpty() const { return GetLength() == 0; }
    const wchar_t* GetString() const { return m_data ? m_data->Characters() : L""; }
    std::wstring_view View() const { return {GetString(), static_cast<size_t>(GetLength())}; }
    operator std::wstring_view() const { return View(); }
    wchar_t operator[](int index) const { return GetString()[index]; }

    // Ordinal order: negative, 0 or positive.
    int Compare(std::wstring_view other) const { return View().compare(other); }
    int CompareNoCase(std::wstring_view other) const;
    friend bool operator==(const CString& left, const CString& right) { return left.View() == right.View(); }
    friend bool operator==(const CString& left, std::wstring_view right) { return left.View() == right; }
    friend bool operator==(const CString& left, const wchar_t* right) { return left.View() == right; }
    friend auto operator<=>(const CString& left, const CString& right) { return left.View() <=> right.View(); }
    friend auto operator<=>(const CString& left, std::wstring_view right) { return left.View() <=> right; }
    friend auto operator<=>(const CString& left, const wchar_t* right) { return left.View() <=> right; }

    // An index, or -1 when there is no match.
    int Find(std::wstring_view text, int start = 0) const { return static_cast<int>(View().find(text, start)); }
    int Find(wchar_t character, int start = 0) const { return static_cast<int>(View().find(character, start)); }
    int ReverseFind(wchar_t character) const { return static_cast<int>(View().rfind(character)); }

    // Pieces; positions and counts are cut to the text.
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;
    CString Mid(int first, int count = INT32_MAX) const;

    void Empty() { *this = CString(); }
    CString& operator+=(std::wstring_view text) {
        // Where the room is there already, as in most appends while a text is built, nothing else is needed.
        if (!m_data || m_data->owners != 1 || text.size() > static_cast<size_t>(m_data->capacity - m_data->length)) {
            return AppendToLarger(text);
        }
        wchar_t* const end = m_data->Characters() + m_data->length;
        std::wstring_view::traits_type::copy(end, text.data(), text.size());
        end[text.size()] = L'\0';
        m_data->length += static_cast<int32_t>(text.size());
        return *this;
    }
    CString& operator+=(wchar_t character) { return *this += std::wstring_view(&character, 1); }

    // Puts the text in the place of `count` characters from `first` on.
    void Splice(int first, int count, std::wstring_view text);

    // Both answer how many places were replaced.
    int Replace(wchar_t from, wchar_t to);
    int Replace(std::wstring_view from, std::wstring_view to);

    CString& MakeUpper();
    CString& MakeLower();

    static constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r";
    CString& TrimLeft(std::wstring_view characters = kWhiteSpace);
    CString& TrimRight(std::wstring_view characters = kWhiteSpace);
    CString& Trim(std::wstring_view characters = kWhiteSpace) { return TrimRight(characters).TrimLeft(characters); }

    // Room for at least `capacity` characters, shared with nobody and starting with the present text. After writing
    // into it, ReleaseBuffer says how long the text now is.
    wchar_t* GetBuffer(size_t capacity);
    void ReleaseBuffer(size_t length);
    // The same with room for `count` more characters behind the text, growing as appending does, so that many small
    // appends do not copy the text each time.
    wchar_t* GetBufferToAppend(size_t count);

private:
    struct Data {
        int32_t owners;
        int32_t length;
        int32_t capacity;

        wchar_t* Characters() { return reinterpret_cast<wchar_t*>(this + 1); }
    };

    static Data* Allocate(size_t capacity);
    static void Free(Data* data) noexcept;
    bool HasOwnRoom(size_t capacity) const;
    CString& AppendToLarger(std::wstring_view text);
    CString& MapCharacters(wchar_t (*map)(wchar_t));

    Data* m_data = nullptr;
};

inline CString operator+(CString left, std::wstring_view right) {
    return std::move(left += right);
}

inline CString operator+(CString left, wchar_t right) {
    return std::move(left += right);
}

// Case is that of Unicode, whatever the user's locale.
wchar_t ToUpper(wchar_t character);
wchar_t ToLower(wchar_t character);
int CompareNoCase(std::wstring_view left, std::wstring_view right);

inline bool EqualNoCase(std::wstring_view left, std::wstring_view right) {
    return left.size() == right.size() && CompareNoCase(left, right) == 0;
}

// Orders the keys of a map without regard to case, and lets views be looked up.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::wstring_view left, std::wstring_view right) const { return CompareNoCase(left, right) < 0; }
};

// With std::equal_to<>, lets a hashed container of CString keys look views up.
template <>
struct std::hash<CString> {
    using is_transparent = void;
    size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>()(text); }
};
