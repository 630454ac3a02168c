// Reading names, attributes and data out of a document.
#include <vector>

#include "foundation/xml/xml_attributes.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_scanner.h"
#include "host/os/format.h"

CString& CXmlDocument::GetAttributeAt(CString& value, int position, XmlText name) const {
    // A null name asks for no attribute, whereas an empty name is still passed to the search.
    if (name.IsNull()) return value = CString();
    return value = UnescapeXmlMarkup(FindAttribute(AttributeSource(position), name, IgnoresCase()));
}

CString& CXmlDocument::GetAttributeName(CString& name, int index) const {
    XmlAttributeWalk walk(AttributeSource(m_element));
    // Indices count from 0. One that is negative or beyond the last attribute runs the walk to its
    // end and gives an empty name.
    for (int current = 0; walk.Next(); ++current) {
        if (current == index) return name = walk.Name();
    }
    return name = CString();
}

CString& CXmlDocument::GetElementContentAt(CString& content, int position) const {
    return content = XmlElement(*this, position).Content();
}

CString& CXmlDocument::GetElementMarkupAt(CString& markup, int position) const {
    return markup = XmlElement(*this, position).Markup();
}

CString& CXmlDocument::GetTagNameAt(CString& name, int position) const {
    return name = XmlElement(*this, position).Name();
}

CString& CXmlDocument::GetNodeName(CString& name) const {
    // Behind "<?", "</" or "<!".
    const auto firstName = [this] { return ScanName(m_text.GetString() + m_node.offset + std::min(2, m_node.length)); };
    switch (m_node.type) {
    case kElementNode: return GetTagNameAt(name, m_element);
    case kTextNode:
    case kWhitespaceNode: return name = L"#text";
    case kCDataNode: return name = L"#cdata-section";
    case kCommentNode: return name = L"#comment";
    case kInstructionNode:
    case kLoneEndTagNode: return name = firstName();
    // The second scan starts where the first name ended, so the result is not the keyword behind
    // "<!".
    case kDocumentTypeNode: return name = ScanName(std::to_address(firstName().end()));
    default: return name = CString();
    }
}

CString& CXmlDocument::GetDataAt(CString& data, int position) const {
    // The cursor can stand on a text, comment or other node while m_element names an element.
    // Asking for that position then reads the node, and any other position reads its element.
    return data = position == m_element && m_node.IsNonElement() ? NodeData() : ElementData(position);
}

CString& CXmlDocument::GetElementPath(CString& path, int position) const {
    std::vector<int> ancestry;
    // Climbs until the document record, which has no name in a path. A freed position ends the
    // loop at once and gives an empty path.
    for (; position > 0 && !m_tree[position].IsFreed(); position = m_tree[position].parent)
        ancestry.push_back(position);

    path.Empty();
    for (auto element = ancestry.rbegin(); element != ancestry.rend(); ++element) {
        const std::wstring_view name = XmlElement(*this, *element).Name();
        const int parent = m_tree[*element].parent;
        int number = 1;
        // Counts the search results under the same parent until the element itself turns up. For
        // the third match the search answers two others first, so number ends at 3 and the step
        // reads "/name[3]"; a first match gets no number.
        for (int namesake = 0; (namesake = FindElementFrom(parent, namesake, name)) != *element;) ++number;
        AppendFormat(path, L"/%s", name);
        if (number > 1) AppendFormat(path, L"[%d]", number);
    }
    return path;
}

CString CXmlDocument::DecodeTextFromDocument(const wchar_t* text, int length) {
    if (!text) return {};
    // A negative length means the text runs to its terminating null.
    return UnescapeXmlMarkup(length < 0 ? std::wstring_view(text) : std::wstring_view(text, length));
}

// Behind the white space at the offset, unless that is the start of a text.
int CXmlDocument::SkipLayout(int offset) const {
    const wchar_t* next = SkipWhitespace(m_text.GetString() + offset);
    // For "  <a>" the answer is the offset of "<", but for "  abc" it is the offset passed in,
    // because that white space belongs to the text.
    return !*next || *next == L'<' ? static_cast<int>(next - m_text.GetString()) : offset;
}

std::wstring_view CXmlDocument::InsideStartTag(int position) const {
    const CXmlElementRecord& record = m_tree[position];
    // An element without an end tag that is not marked unended was written as an empty-element
    // tag, so its closing "/>" must be cut off instead of ">".
    const XmlBrackets& brackets = record.HasEndTag() || record.isUnended ? kStartTagBrackets : kEmptyElementBrackets;
    return brackets.Inside(Slice(record.start, record.startTagLength));
}

// The tag in which attributes are read and set for that position; empty when the cursor allows none.
std::wstring_view CXmlDocument::AttributeSource(int position) const {
    if (m_node.type == kElementNode) return InsideStartTag(position);
    // An instruction has attributes only when asked for at the cursor's own element position,
    // since it has no record of its own in the tree.
    if (m_node.type == kInstructionNode && position == m_element) {
        return kInstructionBrackets.Inside(Slice(m_node.offset, m_node.length));
    }
    return {};
}

CString CXmlDocument::NodeData() const {
    const std::wstring_view node = Slice(m_node.offset, m_node.length);
    // Only text is unescaped. Character data, instructions and comments lose their brackets but
    // keep entities as written.
    switch (m_node.type) {
    case kTextNode: return UnescapeXmlMarkup(node);
    case kCDataNode: return kCDataBrackets.Inside(node);
    case kInstructionNode: return kInstructionBrackets.Inside(node);
    case kCommentNode: return kCommentBrackets.Inside(node);
    case kLoneEndTagNode: return kEndTagBrackets.Inside(node);
    default: return node;
    }
}

CString CXmlDocument::ElementData(int position) const {
    const CXmlElementRecord& record = m_tree[position];
    // An element with child elements answers empty data, even if there is text between them.
    if (record.firstChild) return {};
    const std::wstring_view content = XmlElement(*this, position).Content();
    // Without any "<" there can be no comment or CDATA section, so the whole content is one text.
    if (content.find(L'<') == content.npos) return UnescapeXmlMarkup(content);

    CString data;
    // Joins text and CDATA and drops other markup: "a&lt;<!--x--><![CDATA[b&lt;]]>" gives
    // "a<b&lt;", because only the text part is unescaped.
    for (int offset = record.ContentStart(); offset < record.ContentEnd();) {
        const CXmlToken token = ScanToken(m_text.GetString(), offset);
        if (token.kind == XmlTokenKind::EndOfText) break;
        const std::wstring_view markup = Slice(token.start, token.length);
        if (token.kind == XmlTokenKind::Text) data += UnescapeXmlMarkup(markup);
        if (token.kind == XmlTokenKind::CData) data += kCDataBrackets.Inside(markup);
        offset = token.End();
    }
    return data;
}
