// Parsing, loading and saving a document.
#include "foundation/xml/xml_document.h"

#include "foundation/xml/xml_parser.h"
#include "host/os/files.h"
#include "host/os/format.h"
#include "host/os/unicode.h"

// The outcome of the parse is not reported here; IsWellFormed tells it afterwards.
CXmlDocument::CXmlDocument(const CString& text, uint32_t flags) : m_text(text), m_flags(flags) {
    Parse();
}

bool CXmlDocument::SetDocumentText(const CString& text) {
    m_text = text;
    // Parse appends to the result, so an earlier report has to go first.
    m_result.Empty();
    return Parse();
}

bool CXmlDocument::LoadFile(XmlText path) {
    // After a failed read nothing is parsed: the text and its tree stay as they were, and only the
    // result changes.
    return ReadTextFile(path, m_text, m_result) && Parse();
}

bool CXmlDocument::SaveFile(XmlText path) {
    return WriteTextFile(path, m_text, m_result);
}

bool CXmlDocument::ReadTextFile(XmlText path, CString& text, CString& result, uint32_t*) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        result = GetFileError();
        return false;
    }
    text = FromUtf8(*bytes);
    result = FormatText(L"%d bytes to %d wide chars", bytes->size(), text.GetLength());
    return true;
}

bool CXmlDocument::WriteTextFile(XmlText path, XmlText text, CString& result, uint32_t*) {
    const std::string bytes = ToUtf8(text);
    const bool isWritten = ReplaceFileBytes(path, bytes);
    result = isWritten ? FormatText(L"%d wide chars to %d bytes", text.size(), bytes.size()) : GetFileError();
    return isWritten;
}

bool CXmlDocument::IsWellFormed() const {
    // Node 0 stands above the root element, so the index 0 in a link means that there is none.
    const int root = m_tree[0].firstChild;
    return !m_hasError && root && !m_tree[root].next;
}

// Appends what is wrong with the text to the result text, which may hold the report of a load.
bool CXmlDocument::Parse() {
    // Positions refer to nodes of the old tree, so the current and the saved ones are dropped
    // before it is reset.
    MoveTo(0, 0, 0);
    m_savedPositions.clear();
    m_tree.Reset(m_text.GetLength());

    CString message = ParseElement(m_text, m_tree, 0, IgnoresCase());
    // Taken from the parser's own message, before a more general one below can replace it. Those
    // cases need no flag, as IsWellFormed sees them in the tree.
    m_hasError = !message.IsEmpty();
    const int root = m_tree[0].firstChild;
    if (m_text.IsEmpty()) {
        message = L"Empty document";
    } else if (!root) {
        message = L"No root element";
    } else if (m_tree[root].next) {
        message = L"Root element has sibling";
    }

    // After a load this gives, for example, "20 bytes to 20 wide chars, No root element".
    if (!m_result.IsEmpty() && !message.IsEmpty()) m_result += L", ";
    m_result += message;
    return IsWellFormed();
}
