// An XML text with an index of its elements, and a cursor that walks, reads and edits it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "foundation/xml/xml_element.h"
#include "foundation/xml/xml_text.h"
#include "foundation/xml/xml_tree.h"
#include "host/os/cstring.h"

// The text is shared, never copied, and values are cut out of it on demand. A text that is not well-formed can still be
// walked: an unclosed element ends with its start tag, and its children stand beside it.
//
//     const CXmlDocument xml(text);
//     for (const XmlElement property : xml.Root(L"ps").Children(L"p")) Add(property.Text(L"t"), property.Int(L"v"));
class CXmlDocument {
public:
    // The kinds of node, which combine into the mask of FindNode.
    static constexpr int kElementNode = 1;
    static constexpr int kTextNode = 2;
    static constexpr int kWhitespaceNode = 4;
    static constexpr int kCDataNode = 8;
    static constexpr int kInstructionNode = 16;
    static constexpr int kCommentNode = 32;
    static constexpr int kDocumentTypeNode = 64;
    static constexpr int kLoneEndTagNode = 128;
    static constexpr int kMalformedNode = 32768;

    // The one flag of a document.
    static constexpr uint32_t kIgnoreCase = 8;

    // The flags of the editing operations.
    static constexpr uint32_t kAsCData = 1;
    static constexpr uint32_t kNoLineBreaks = 2;
    static constexpr uint32_t kBlankBeforeSlash = 4;
    static constexpr uint32_t kKeepReferences = 8;
    static constexpr uint32_t kNoEndTag = 16;
    static constexpr uint32_t kEscapeQuotes = 0x100;
    static constexpr uint32_t kReplaceContent = 0x1000;
    static constexpr uint32_t kInsertBefore = 0x2000;
    static constexpr uint32_t kAsChild = 0x4000;

    explicit CXmlDocument(const CString& text = {}, uint32_t flags = 0);

    // Both answer whether the text is well-formed. A file that cannot be read leaves the document as it was.
    bool SetDocumentText(const CString& text);
    bool LoadFile(XmlText path);

    // Writes UTF-8. A failed save leaves the old file.
    bool SaveFile(XmlText path);

    // LoadFile and SaveFile without a document. The flags come back unchanged.
    static bool ReadTextFile(XmlText path, CString& text, CString& result, uint32_t* flags = nullptr);
    static bool WriteTextFile(XmlText path, XmlText text, CString& result, uint32_t* flags = nullptr);

    const CString& GetDocumentText() const { return m_text; }
    bool IsWellFormed() const;

    // The report of the last load, save or parse.
    const CString& GetResultText() const { return m_result; }

    // The first top-level element of that name (of any name when it is empty), and the element under the cursor. They
    // read the document without moving the cursor, and must not outlive it.
    XmlElement Root(XmlText name = {}) const& { return {*this, FindElementFrom(0, 0, name)}; }
    XmlElement Current() const& { return {*this, m_element}; }
    XmlElement Root(XmlText name = {}) const&& = delete;
    XmlElement Current() const&& = delete;

    // Moving the cursor. An empty or null name matches any element.
    bool FindElement(XmlText name = {});
    bool FindChildElement(XmlText name = {});
    bool EnterElement();
    bool LeaveElement();
    void ResetChildPosition();

    // Moves to the next node of a kind in the mask (of any kind for 0) and answers its kind; 0 when there is none.
    int FindNode(int mask = 0);

    // Named positions last until the next parse. False for a null name.
    bool SavePosition(const wchar_t* name);
    bool RestorePosition(const wchar_t* name);

    int GetParentPosition() const { return m_parent; }
    int GetElementPosition() const { return m_element; }
    int GetChildPosition() const { return m_child; }
    int GetNodeType() const { return m_node.type; }

    // The first match among the parent's children behind `after` (among all of them for 0); 0 when there is none.
    int FindElementFrom(int parent, int after, XmlText name) const;

    // Reading at a position. Each answers its out text, which is empty for what is absent and for a null name.
    CString& GetAttributeAt(CString& value, int position, XmlText name) const;
    CString& GetElementContentAt(CString& content, int position) const;
    CString& GetElementMarkupAt(CString& markup, int position) const;
    CString& GetTagNameAt(CString& name, int position) const;
    CString& GetDataAt(CString& data, int position) const;
    CString& GetElementPath(CString& path, int position) const;
    CString& GetNodeName(CString& name) const;
    CString& GetAttributeName(CString& name, int index) const;

    // A length of -1 reads up to the NUL.
    static CString DecodeTextFromDocument(const wchar_t* text, int length = -1);

    // Editing. What is added becomes current. A name that is no XML name is refused and changes nothing; a null text is
    // the empty one.
    bool AddElement(XmlText name, XmlText data = {}, uint32_t flags = 0);
    bool AddElementInt(XmlText name, int value, uint32_t flags = 0);
    bool AddNode(int type, XmlText text, uint32_t flags = 0);
    bool AddSubDocument(const CString& markup, uint32_t flags = 0);
    bool SetAttributeAt(int position, XmlText name, XmlText value);
    bool SetAttributeIntAt(int position, XmlText name, int value);
    bool SetElementDataAt(int position, XmlText text, uint32_t flags = 0);
    bool SetElementDataIntAt(int position, int value);
    bool SetElementContent(const CString& markup);
    bool RemoveElement();
    bool RemoveChildElement();
    bool RemoveNode();

    static CString EscapeText(XmlText text, uint32_t flags = 0);
    static CString GetCDataSection(XmlText text);

private:
    friend class XmlElement;

    // What the cursor stands on. Offset and length are 0 for an element.
    struct Node {
        int type = 0;
        int offset = 0;
        int length = 0;

        bool IsNonElement() const { return type != 0 && type != kElementNode; }
    };

    struct CXmlSavedPosition {
        enum class Role { Parent, Element, Child };

        int position;
        Role role;
    };

    // Where new markup goes: into the parent, beside the node if there is one, or else beside the element.
    struct Place {
        int parent = 0;
        int element = 0;
        Node node{};
    };

    // Where new markup went: its offset, and the element that it follows among its parent's children.
    struct Insertion {
        int offset = 0;
        int previous = 0;
    };

    bool Parse();
    bool IgnoresCase() const { return (m_flags & kIgnoreCase) != 0; }
    void MoveTo(int parent, int element, int child);
    void MoveToNode(int elementBefore, Node node);
    int OffsetBehindCursor() const;
    std::optional<Node> ScanNode(int offset, int gapEnd) const;

    std::wstring_view Slice(int offset, int length) const {
        return {m_text.GetString() + offset, static_cast<size_t>(length)};
    }
    int OffsetOf(std::wstring_view slice) const { return static_cast<int>(slice.data() - m_text.GetString()); }
    int SkipLayout(int offset) const;
    std::wstring_view InsideStartTag(int position) const;
    std::wstring_view AttributeSource(int position) const;
    CString NodeData() const;
    CString ElementData(int position) const;

    bool InsertElement(std::wstring_view tag, XmlText data, uint32_t flags);
    Place PlaceAtCursor(uint32_t flags) const;
    Insertion FindInsertion(const Place& place, uint32_t flags) const;
    Insertion InsertMarkup(const Place& place, CString markup, uint32_t flags);
    void MoveToAdded(int element, uint32_t flags);
    void GiveEndTag(int position);
    void ReplaceText(int parent, int previous, int offset, int length, std::wstring_view text);
    void ReplaceInStartTag(int position, int offset, int length, std::wstring_view text);
    void ReplaceInNode(int offset, int length, std::wstring_view text);
    void RemoveContent(int position);
    int RemoveElementAt(int position, int end);
    void PurgeSavedPositions();

    CString m_text;
    CString m_result;
    uint32_t m_flags = 0;
    bool m_hasError = false;
    XmlTree m_tree;

    int m_parent = 0;
    int m_element = 0;
    int m_child = 0;
    Node m_node;
    std::map<CString, CXmlSavedPosition, std::less<>> m_savedPositions;
};
