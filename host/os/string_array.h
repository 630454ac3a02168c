// The platform's list of texts.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "host/os/cstring.h"

class CStringArray {
public:
    using value_type = CString;
    using const_iterator = std::vector<CString>::const_iterator;

    CStringArray() = default;
    CStringArray(std::initializer_list<CString> texts) : m_texts(texts) {}

    int GetSize() const { return static_cast<int>(m_texts.size()); }
    bool IsEmpty() const { return m_texts.empty(); }

    CString& operator[](int index) { return m_texts[index]; }
    const CString& operator[](int index) const { return m_texts[index]; }

    // Answers the index of the new text.
    int Add(CString text) {
        m_texts.push_back(std::move(text));
        return GetSize() - 1;
    }
    void RemoveAt(int index) { m_texts.erase(m_texts.begin() + index); }
    void RemoveAll() { m_texts.clear(); }

    auto begin() { return m_texts.begin(); }
    auto end() { return m_texts.end(); }
    const_iterator begin() const { return m_texts.begin(); }
    const_iterator end() const { return m_texts.end(); }

    bool operator==(const CStringArray&) const = default;

private:
    std::vector<CString> m_texts;
};
