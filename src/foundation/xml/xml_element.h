// One element of a parsed document, as the readers of stored XML see it: its attributes and its children.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "foundation/xml/xml_text.h"
#include "host/os/cstring.h"

class CXmlDocument;

// Two words, passed by value. It may stand for no element, which has no children and whose attributes are all absent,
// so a chain of look-ups needs no test on the way. Views point into the document's text.
class XmlElement {
public:
    class ChildRange;

    XmlElement(const CXmlDocument& document, int position) : m_document(&document), m_position(position) {}

    explicit operator bool() const { return m_position != 0; }
    int Position() const { return m_position; }

    std::wstring_view Name() const;
    std::wstring_view Content() const;  // What stands between the tags, undecoded.
    std::wstring_view Markup() const;   // The whole element, with the layout behind it.

    // An absent attribute reads as the empty text, and so as 0. A null name names no attribute.
    std::wstring_view Raw(XmlText attribute) const;  // As it stands in the document.
    CString Attribute(XmlText attribute) const;      // References decoded: for keys, GUIDs and handles.
    CString Text(XmlText attribute) const;           // Free text that EncodeXmlValue wrote.
    int32_t Int(XmlText attribute) const;            // By _wtoi.
    double Real(XmlText attribute) const;            // By _wtof.

    // The same without a copy: the view points into the document or, when there was something to decode, the buffer.
    std::wstring_view Attribute(XmlText attribute, CString& buffer) const;
    std::wstring_view Text(XmlText attribute, CString& buffer) const;

    // Several attributes as Raw reads each, in one walk over the tag: a reader of many elements takes all it needs at
    // once. `out` has a place for each name, and at most 32 names are asked for.
    void Raw(std::span<const std::wstring_view> attributes, std::span<std::wstring_view> out) const;
    template <size_t Count>
    std::array<std::wstring_view, Count> Raw(const std::wstring_view (&attributes)[Count]) const {
        static_assert(Count <= 32);
        std::array<std::wstring_view, Count> out;
        Raw(attributes, out);
        return out;
    }
    // What Attribute and Text make of a raw value.
    static std::wstring_view DecodeAttribute(std::wstring_view raw, CString& buffer);
    static std::wstring_view DecodeText(std::wstring_view raw, CString& buffer);

    // An empty or null name matches any element. The name given to Children must outlive the walk.
    XmlElement Child(XmlText name = {}) const;
    XmlElement NextSibling(XmlText name = {}) const;
    ChildRange Children(XmlText name = {}) const;

private:
    const CXmlDocument* m_document;
    int m_position;
};

// The children of one name in document order, for a range-for.
class XmlElement::ChildRange {
public:
    ChildRange(XmlElement first, std::wstring_view name) : m_element(first), m_name(name) {}

    ChildRange begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    XmlElement operator*() const { return m_element; }
    void operator++() { m_element = m_element.NextSibling(m_name); }
    bool operator==(std::default_sentinel_t) const { return !m_element; }

private:
    XmlElement m_element;
    std::wstring_view m_name;
};

inline XmlElement::ChildRange XmlElement::Children(XmlText name) const {
    return {Child(name), name};
}
