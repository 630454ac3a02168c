/*
 * Reads an element straight from the document's text, using the offsets in its record, and hands
 * out views wherever nothing has to be decoded. The attribute readers all start from a raw value;
 * the decoding ones fill a buffer only when the value needs it, and the numbers are converted from
 * the decoded form. Position 0 stands for no element and leads to empty results.
 */
#include "foundation/xml/xml_element.h"

#include <algorithm>
#include <cstdint>

#include "foundation/xml/xml_attributes.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_escaping.h"
#include "host/os/numbers.h"

std::wstring_view XmlElement::Name() const {
    const CXmlElementRecord& record = m_document->m_tree[m_position];
    // A record without a start tag has no name to scan; otherwise the name begins one character
    // behind the opening bracket.
    if (record.startTagLength == 0) return {};
    return ScanName(m_document->m_text.GetString() + record.start + 1);
}

std::wstring_view XmlElement::Content() const {
    if (!m_position) return {};
    const CXmlElementRecord& record = m_document->m_tree[m_position];
    return m_document->Slice(record.ContentStart(), record.ContentLength());
}

std::wstring_view XmlElement::Markup() const {
    if (!m_position) return {};
    const CXmlElementRecord& record = m_document->m_tree[m_position];
    return m_document->Slice(record.start, m_document->SkipLayout(record.End()) - record.start);
}

std::wstring_view XmlElement::Raw(XmlText attribute) const {
    if (attribute.IsNull()) return {};
    return FindAttribute(m_document->InsideStartTag(m_position), attribute, m_document->IgnoresCase());
}

CString XmlElement::Attribute(XmlText attribute) const {
    return UnescapeXmlMarkup(Raw(attribute));
}

CString XmlElement::Text(XmlText attribute) const {
    CString buffer;
    return Text(attribute, buffer);
}

int32_t XmlElement::Int(XmlText attribute) const {
    CString buffer;
    return _wtoi(Attribute(attribute, buffer));
}

double XmlElement::Real(XmlText attribute) const {
    CString buffer;
    return _wtof(Attribute(attribute, buffer));
}

std::wstring_view XmlElement::Attribute(XmlText attribute, CString& buffer) const {
    return DecodeAttribute(Raw(attribute), buffer);
}

std::wstring_view XmlElement::Text(XmlText attribute, CString& buffer) const {
    return DecodeText(Raw(attribute), buffer);
}

void XmlElement::Raw(std::span<const std::wstring_view> attributes, std::span<std::wstring_view> out) const {
    std::ranges::fill(out, std::wstring_view());
    const bool ignoreCase = m_document->IgnoresCase();
    XmlAttributeWalk walk(m_document->InsideStartTag(m_position));
    uint32_t found = 0;
    // One bit for each name: 3 names give 7. The shift is done in 64 bits because 32 names would
    // overflow a 32-bit one.
    const uint32_t all = (uint64_t{1} << attributes.size()) - 1;
    while (found != all && walk.Next()) {
        for (size_t index = 0; index < attributes.size(); ++index) {
            const uint32_t bit = uint32_t{1} << index;
            // The first attribute of a name wins. The inner loop runs on after a match, so a name
            // asked for twice is filled in both places.
            if (!(found & bit) && MatchTokenName(walk.Name(), attributes[index], ignoreCase)) {
                out[index] = walk.Value();
                found |= bit;
            }
        }
    }
}

std::wstring_view XmlElement::DecodeAttribute(std::wstring_view raw, CString& buffer) {
    if (raw.find(L'&') == raw.npos) return raw;
    // The view points into the buffer and lasts only until the buffer changes or goes.
    return buffer = UnescapeXmlMarkup(raw);
}

std::wstring_view XmlElement::DecodeText(std::wstring_view raw, CString& buffer) {
    if (!NeedsXmlDecoding(raw)) return raw;
    // Without references only the quoting is undone.
    if (raw.find(L'&') == raw.npos) return buffer = UnquoteNonAsciiText(raw);
    // References are decoded twice, as an attribute and as free text; what is stored relies on both.
    return buffer = DecodeXmlValue(UnescapeXmlMarkup(raw));
}

XmlElement XmlElement::Child(XmlText name) const {
    // The test is needed because parent 0 means the top level, so a search from no element would
    // find the root.
    if (!m_position) return *this;
    return {*m_document, m_document->FindElementFrom(m_position, 0, name)};
}

XmlElement XmlElement::NextSibling(XmlText name) const {
    if (!m_position) return *this;
    // The search goes through the parent's children behind this one; for a top-level element that
    // parent is 0.
    return {*m_document, m_document->FindElementFrom(m_document->m_tree[m_position].parent, m_position, name)};
}
