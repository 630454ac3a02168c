// The walk over the attributes of a start tag or a processing instruction.
#pragma once

#include <cwchar>
#include <string_view>

#include "foundation/xml/xml_names.h"

// Takes what stands between the tag's brackets, and stands on the tag's name at first. All views point into that text.
class XmlAttributeWalk {
public:
    explicit XmlAttributeWalk(std::wstring_view tag) : m_next(tag.data()), m_end(tag.data() + tag.size()) {
        if (SkipSpace()) ReadToken(kNameEnds);
        m_assignment = {m_next, 0};
    }

    // False behind the last attribute, on which the walk then stays.
    bool Next() {
        if (!SkipSpace() || *m_next == L'>' || *m_next == L'?' || *m_next == L'/') return false;
        m_name = m_value = ReadToken(kNameEnds);
        m_assignment = {m_next, 0};
        m_hasValue = SkipSpace() && *m_next == L'=';
        if (m_hasValue) ReadValue();
        return true;
    }

    bool FindAttribute(std::wstring_view name, bool ignoreCase) {
        while (Next()) {
            if (MatchTokenName(m_name, name, ignoreCase)) return true;
        }
        return false;
    }

    std::wstring_view Name() const { return m_name; }

    // An attribute without "=" has its name as its value.
    bool HasValue() const { return m_hasValue; }
    std::wstring_view Value() const { return m_value; }

    // The value with its quotes; without a value, the empty place behind the name.
    std::wstring_view Assignment() const { return m_assignment; }

private:
    static constexpr XmlDelimiters kNameEnds{"= \t\n\r>/?"};
    static constexpr XmlDelimiters kValueEnds{" \t\n\r>"};

    // Whether anything follows.
    bool SkipSpace() {
        while (m_next != m_end && IsXmlSpace(*m_next)) ++m_next;
        return m_next != m_end;
    }

    void ReadValue() {
        ++m_next;
        const bool isPresent = SkipSpace();
        const wchar_t* start = m_next;
        m_value = isPresent ? ReadToken(kValueEnds) : std::wstring_view(start, 0);
        m_assignment = {start, m_next};
    }

    // A quoted token comes without its quotes; any other holds at least one character.
    std::wstring_view ReadToken(const XmlDelimiters& ends) {
        const wchar_t* start = m_next;
        const wchar_t* at = start + 1;
        if (IsXmlQuote(*start)) {
            const wchar_t* closing = std::wmemchr(at, *start, m_end - at);
            m_next = closing ? closing + 1 : m_end;
            return {at, closing ? closing : m_end};
        }
        if (!ends.Contains(*start)) {
            while (at != m_end && !ends.Contains(*at)) ++at;
        }
        m_next = at;
        return {start, at};
    }

    const wchar_t* m_next;
    const wchar_t* m_end;
    std::wstring_view m_name;
    std::wstring_view m_value;
    std::wstring_view m_assignment;
    bool m_hasValue = false;
};

// The undecoded value; empty when the tag has no such attribute.
inline std::wstring_view FindAttribute(std::wstring_view tag, std::wstring_view name, bool ignoreCase) {
    XmlAttributeWalk walk(tag);
    return walk.FindAttribute(name, ignoreCase) ? walk.Value() : std::wstring_view();
}
