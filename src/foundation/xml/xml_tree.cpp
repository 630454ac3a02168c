/*
 * Keeps the element tree as indices into one vector, so links survive a reallocation that
 * references to records do not. Reset starts with the document record, Add appends unlinked
 * records, and LinkElement and UnlinkElement alone maintain sibling links. Structure and text
 * offsets are separate: linking shifts no offsets, so an edit of the text also needs
 * AdjustOffsetsAfter.
 */
#include "foundation/xml/xml_tree.h"

namespace {

// Stored networks spend about 45 characters on an element, so their records never have to move.
constexpr int kCharactersPerRecord = 32;
constexpr int kLeastRecords = 8;

}  // namespace

void XmlTree::Reset(int textLength) {
    m_records.clear();
    // A text of 3200 characters reserves 3200 / 32 + 8 = 108 records.
    m_records.reserve(textLength / kCharactersPerRecord + kLeastRecords);
    Add({.length = textLength});
}

int XmlTree::PreviousSibling(int position) const {
    const CXmlElementRecord& element = m_records[position];
    return m_records[element.parent].firstChild == position ? 0 : element.previous;
}

void XmlTree::LinkElement(int position, int parent, int previous) {
    CXmlElementRecord& element = m_records[position];
    int& first = m_records[parent].firstChild;
    element.parent = parent;
    // A first child takes the old last child as its previous. Under an empty parent that is 0, and
    // the last line of the method then makes the element its own previous.
    element.previous = previous ? previous : LastChild(parent);
    int& link = previous ? m_records[previous].next : first;
    element.next = link;
    link = position;
    m_records[element.next ? element.next : first].previous = position;
}

void XmlTree::UnlinkElement(int position) {
    const CXmlElementRecord& element = m_records[position];
    int& first = m_records[element.parent].firstChild;
    (first == position ? first : m_records[element.previous].next) = element.next;
    if (first) m_records[element.next ? element.next : first].previous = element.previous;
}

void XmlTree::MoveChildren(int from, int to, int previous) {
    while (const int child = m_records[from].firstChild) {
        UnlinkElement(child);
        LinkElement(child, to, previous);
        previous = child;
    }
}

void XmlTree::FreeElementTree(int position) {
    UnlinkElement(position);
    std::vector<int> elements;
    // Positions are collected before any record is freed, because FreeRecord clears the links
    // NextBelow follows.
    for (int element = position; element; element = NextBelow(position, element)) elements.push_back(element);
    for (const int element : elements) FreeRecord(element);
}

void XmlTree::ShiftChildren(int parent, int previous, int distance) {
    for (int element = ChildAfter(parent, previous); element; element = NextBelow(parent, element)) {
        m_records[element].start += distance;
    }
}

void XmlTree::AdjustOffsetsAfter(int parent, int previous, int difference) {
    while (true) {
        ShiftChildren(parent, previous, difference);
        // Only the length changes here; the enclosing element's start lies before the edit.
        m_records[parent].length += difference;
        if (!parent) return;
        previous = parent;
        parent = m_records[parent].parent;
    }
}

// The element that follows in document order without leaving `top`; 0 behind the last.
int XmlTree::NextBelow(int top, int position) const {
    if (const int child = m_records[position].firstChild) return child;
    for (; position != top; position = m_records[position].parent) {
        if (const int next = m_records[position].next) return next;
    }
    return 0;
}
