// Moving the cursor of a document.
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_names.h"
#include "foundation/xml/xml_scanner.h"

int CXmlDocument::FindElementFrom(int parent, int after, XmlText name) const {
    int element = m_tree.ChildAfter(parent, after);
    if (name.empty()) return element;
    while (element && !MatchTokenName(XmlElement(*this, element).Name(), name, IgnoresCase())) {
        element = m_tree[element].next;
    }
    return element;
}

bool CXmlDocument::FindElement(XmlText name) {
    const int found = FindElementFrom(m_parent, m_element, name);
    if (found) MoveTo(m_parent, found, 0);
    return found != 0;
}

bool CXmlDocument::FindChildElement(XmlText name) {
    if (!m_element && !FindElement()) return false;
    const int found = FindElementFrom(m_element, m_child, name);
    if (found) MoveTo(m_parent, m_element, found);
    return found != 0;
}

bool CXmlDocument::EnterElement() {
    if (m_node.type != kElementNode) return false;
    MoveTo(m_element, m_child, 0);
    return true;
}

bool CXmlDocument::LeaveElement() {
    if (!m_parent) return false;
    MoveTo(m_tree[m_parent].parent, m_parent, m_element);
    return true;
}

void CXmlDocument::ResetChildPosition() {
    MoveTo(m_parent, m_element, 0);
}

int CXmlDocument::FindNode(int mask) {
    const auto isWanted = [mask](int type) { return mask == 0 || (mask & type) != 0; };
    int element = m_element;
    int offset = OffsetBehindCursor();
    while (true) {
        const int next = m_tree.ChildAfter(m_parent, element);
        const int gapEnd = next ? m_tree[next].start : m_tree[m_parent].ContentEnd();
        while (const std::optional<Node> node = ScanNode(offset, gapEnd)) {
            if (isWanted(node->type)) {
                MoveToNode(element, *node);
                return node->type;
            }
            offset += node->length;
        }

        if (!next) return 0;
        if (isWanted(kElementNode)) {
            MoveTo(m_parent, next, 0);
            return kElementNode;
        }
        element = next;
        offset = m_tree[next].End();
    }
}

// The node at an offset in the gap between two tags. Broken markup that an edit put there may read as if it went on
// into an element or were one; the records hold, so it ends with the gap and is malformed.
std::optional<CXmlDocument::Node> CXmlDocument::ScanNode(int offset, int gapEnd) const {
    if (offset >= gapEnd) return std::nullopt;
    const CXmlToken token = ScanToken(m_text.GetString(), offset);
    if (token.kind == XmlTokenKind::EndOfText) return std::nullopt;
    const bool isBroken = token.kind == XmlTokenKind::StartTag || token.End() > gapEnd;
    return Node{isBroken ? kMalformedNode : token.NodeType(), offset, std::min(token.End(), gapEnd) - offset};
}

bool CXmlDocument::SavePosition(const wchar_t* name) {
    if (!name) return false;
    using Role = CXmlSavedPosition::Role;
    CXmlSavedPosition saved{m_parent, Role::Parent};
    if (m_element) saved = {m_element, Role::Element};
    if (m_child) saved = {m_child, Role::Child};
    m_savedPositions.insert_or_assign(name, saved);
    return true;
}

bool CXmlDocument::RestorePosition(const wchar_t* name) {
    const auto found = name ? m_savedPositions.find(name) : m_savedPositions.end();
    if (found == m_savedPositions.end()) return false;

    const auto [position, role] = found->second;
    const int parent = m_tree[position].parent;
    switch (role) {
    case CXmlSavedPosition::Role::Parent: MoveTo(position, 0, 0); break;
    case CXmlSavedPosition::Role::Element: MoveTo(parent, position, 0); break;
    case CXmlSavedPosition::Role::Child: MoveTo(m_tree[parent].parent, parent, position); break;
    }
    return true;
}

void CXmlDocument::PurgeSavedPositions() {
    std::erase_if(m_savedPositions, [this](const auto& saved) { return m_tree[saved.second.position].IsFreed(); });
}

void CXmlDocument::MoveTo(int parent, int element, int child) {
    m_parent = parent;
    m_element = element;
    m_child = child;
    m_node = {.type = element ? kElementNode : 0};
}

void CXmlDocument::MoveToNode(int elementBefore, Node node) {
    MoveTo(m_parent, elementBefore, 0);
    m_node = node;
}

int CXmlDocument::OffsetBehindCursor() const {
    if (m_node.IsNonElement()) return m_node.offset + m_node.length;
    return m_element ? m_tree[m_element].End() : m_tree[m_parent].ContentStart();
}
