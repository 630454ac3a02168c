#include "foundation/xml/xml_parser.h"

#include <optional>
#include <set>

#include "foundation/xml/xml_names.h"
#include "foundation/xml/xml_scanner.h"
#include "host/os/format.h"

namespace {

// The names of the open elements. They tell a stray end tag from one that closes an outer element without a walk over
// all open elements, which would make a deep text with many such tags take quadratic time.
class OpenNames {
public:
    explicit OpenNames(bool ignoreCase) : m_names(Order{ignoreCase}) {}

    void Add(std::wstring_view name) { m_names.insert(name); }
    void Remove(std::wstring_view name) { m_names.erase(m_names.find(name)); }

    // An end tag also closes a name that goes on like a path.
    bool HasMatch(std::wstring_view endName) const {
        return std::ranges::any_of(std::array{L"", L"=", L"[", L"]"}, [&](const wchar_t* separator) {
            const auto found = m_names.lower_bound(CString(endName) + separator);
            return found != m_names.end() && MatchTokenName(endName, *found, m_names.key_comp().ignoreCase);
        });
    }

private:
    struct Order {
        bool ignoreCase;

        bool operator()(std::wstring_view left, std::wstring_view right) const {
            return ignoreCase ? LessNoCase()(left, right) : left < right;
        }
    };

    std::multiset<std::wstring_view, Order> m_names;
};

// The open elements are the innermost one and its ancestors, so the tree is the only stack.
class Parser {
public:
    Parser(const CString& text, XmlTree& tree, int root, bool ignoreCase)
        : m_text(text.GetString()), m_tree(tree), m_root(root), m_innermost(root), m_ignoreCase(ignoreCase) {}

    CString Run() {
        for (int offset = 0;;) {
            const CXmlToken token = ScanToken(m_text, offset);
            switch (token.kind) {
            case XmlTokenKind::StartTag: OnStartTag(token); break;
            case XmlTokenKind::EndTag: OnEndTag(token); break;
            case XmlTokenKind::Malformed: OnMalformed(token); break;
            case XmlTokenKind::EndOfText: OnEndOfText(); return m_error;
            default: break;
            }
            offset = token.End();
        }
    }

private:
    void OnStartTag(const CXmlToken& tag) {
        const int element = m_tree.Add({.start = tag.start, .length = tag.length, .startTagLength = tag.length});
        m_tree.LinkElement(element, m_innermost, m_tree.LastChild(m_innermost));
        if (tag.isEmptyElement) return;
        m_innermost = element;
        if (m_openNames) m_openNames->Add(NameOf(element));
    }

    void OnEndTag(const CXmlToken& tag) {
        const std::wstring_view name = ScanTagName(m_text + tag.start + kEndTagBrackets.opening.size());
        const int element = FindOpenElement(name);
        if (element == m_root) return OnStrayEndTag(name, tag);
        if (element != m_innermost) {
            Report(L"End tag '%s' at offset %d does not match start tag '%s' at offset %d", name, tag.start + 1,
                   NameOf(m_innermost), m_tree[m_innermost].start);
            CloseUnendedBelow(element);
        }
        CXmlElementRecord& record = m_tree[element];
        record.length = tag.End() - record.start;
        record.endTagLength = tag.length;
        m_innermost = record.parent;
        if (m_openNames) m_openNames->Remove(NameOf(element));
    }

    void OnStrayEndTag(std::wstring_view name, const CXmlToken& tag) {
        Report(L"No start tag for end tag '%s' at offset %d", name, tag.start);
        if (m_openNames) return;
        m_openNames.emplace(m_ignoreCase);
        for (int open = m_innermost; open != m_root; open = m_tree[open].parent) m_openNames->Add(NameOf(open));
    }

    void OnMalformed(const CXmlToken& token) {
        if (m_error.IsEmpty()) m_error = DescribeMalformedToken(m_text, token.start);
    }

    void OnEndOfText() {
        if (m_innermost == m_root) return;
        Report(L"Element '%s' at offset %d not ended", NameOf(m_innermost), m_tree[m_innermost].start);
        CloseUnendedBelow(m_root);
    }

    // The root when no open element has the name.
    int FindOpenElement(std::wstring_view name) const {
        if (m_openNames && !m_openNames->HasMatch(name)) return m_root;
        int element = m_innermost;
        while (element != m_root && !MatchTokenName(name, NameOf(element), m_ignoreCase)) {
            element = m_tree[element].parent;
        }
        return element;
    }

    // Each open element below the parent ends with its start tag, and its children move up beside it. Going from the
    // outside in moves every child once, however deep the nesting.
    void CloseUnendedBelow(int parent) {
        int element = 0;
        while (element != m_innermost) {
            element = m_tree.LastChild(parent);
            m_tree[element].isUnended = true;
            m_tree.MoveChildren(element, parent, element);
            if (m_openNames) m_openNames->Remove(NameOf(element));
        }
    }

    std::wstring_view NameOf(int element) const { return ScanTagName(m_text + m_tree[element].start + 1); }

    template <class... Arguments>
    void Report(std::wstring_view format, const Arguments&... arguments) {
        if (m_error.IsEmpty()) m_error = FormatText(format, arguments...);
    }

    const wchar_t* m_text;
    XmlTree& m_tree;
    int m_root;
    int m_innermost;
    bool m_ignoreCase;
    CString m_error;
    std::optional<OpenNames> m_openNames;  // Kept from the first stray end tag on; a sound text needs none.
};

}  // namespace

CString ParseElement(const CString& text, XmlTree& tree, int root, bool ignoreCase) {
    return Parser(text, tree, root, ignoreCase).Run();
}
