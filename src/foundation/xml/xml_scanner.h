// Cuts an XML text into tokens: tags, character data, comments and the other markup.
#pragma once

#include "foundation/xml/xml_document.h"

// What can be a node has the value of its node type.
enum class XmlTokenKind {
    EndOfText = 0,
    StartTag = CXmlDocument::kElementNode,
    Text = CXmlDocument::kTextNode,
    Whitespace = CXmlDocument::kWhitespaceNode,
    CData = CXmlDocument::kCDataNode,
    Instruction = CXmlDocument::kInstructionNode,
    Comment = CXmlDocument::kCommentNode,
    Declaration = CXmlDocument::kDocumentTypeNode,
    EndTag = CXmlDocument::kLoneEndTagNode,
    Malformed = CXmlDocument::kMalformedNode,
};

struct CXmlToken {
    XmlTokenKind kind = XmlTokenKind::EndOfText;
    int start = 0;
    int length = 0;
    bool isEmptyElement = false;

    int End() const { return start + length; }
    int NodeType() const { return static_cast<int>(kind); }
};

// The token at an offset of a text that ends with a NUL.
CXmlToken ScanToken(const wchar_t* text, int offset);

// What is wrong with the malformed token at that offset.
CString DescribeMalformedToken(const wchar_t* text, int offset);

// What stands around the data of the markup that is not a tag.
struct XmlBrackets {
    std::wstring_view opening;
    std::wstring_view closing;

    CString Around(std::wstring_view data) const { return CString(opening) + data + closing; }

    // Empty where the two overlap, as in "<!-->".
    std::wstring_view Inside(std::wstring_view markup) const {
        const size_t both = opening.size() + closing.size();
        return markup.size() < both ? markup.substr(0, 0) : markup.substr(opening.size(), markup.size() - both);
    }
};

inline constexpr XmlBrackets kCDataBrackets{L"<![CDATA[", L"]]>"};
inline constexpr XmlBrackets kCommentBrackets{L"<!--", L"-->"};
inline constexpr XmlBrackets kInstructionBrackets{L"<?", L"?>"};
inline constexpr XmlBrackets kEndTagBrackets{L"</", L">"};
inline constexpr XmlBrackets kStartTagBrackets{L"<", L">"};
inline constexpr XmlBrackets kEmptyElementBrackets{L"<", L"/>"};
