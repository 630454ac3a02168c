// The index of an XML text: a record for each element, linked into a tree that is never walked by recursion.
#pragma once

#include <cstdint>
#include <vector>

// Where an element lies in the text and in the tree. A position is the index of such a record; record 0 stands for the
// document, and as a link 0 means none.
struct CXmlElementRecord {
    static constexpr int kFreed = -1;

    int start = 0;
    int length = 0;
    int startTagLength = 0;
    uint32_t endTagLength : 31 = 0;
    uint32_t isUnended : 1 = 0;  // Neither an empty-element tag nor closed by an end tag.
    int parent = 0;              // kFreed once the element is removed.
    int firstChild = 0;
    int next = 0;
    int previous = 0;  // The first child's is the last child, so appending needs no walk.

    int End() const { return start + length; }
    int ContentStart() const { return start + startTagLength; }
    int ContentLength() const { return length - startTagLength - static_cast<int>(endTagLength); }
    int ContentEnd() const { return ContentStart() + ContentLength(); }
    bool HasEndTag() const { return endTagLength != 0; }
    bool IsFreed() const { return parent == kFreed; }
};

class XmlTree {
public:
    // Leaves only record 0, for a text of that length.
    void Reset(int textLength);

    CXmlElementRecord& operator[](int position) { return m_records[position]; }
    const CXmlElementRecord& operator[](int position) const { return m_records[position]; }

    int LastChild(int parent) const {
        return m_records[parent].firstChild ? m_records[m_records[parent].firstChild].previous : 0;
    }
    int PreviousSibling(int position) const;

    // The child behind `previous`, or the first for 0.
    int ChildAfter(int parent, int previous) const {
        return previous ? m_records[previous].next : m_records[parent].firstChild;
    }

    // Answers the position of the new record, which is not linked yet. Positions are never used twice.
    int Add(const CXmlElementRecord& record) {
        m_records.push_back(record);
        return static_cast<int>(m_records.size()) - 1;
    }

    // Makes the element the parent's child behind `previous`, or its first for 0.
    void LinkElement(int position, int parent, int previous);
    void UnlinkElement(int position);

    // Moves all children of `from` behind `previous` among those of `to`.
    void MoveChildren(int from, int to, int previous);

    // Unlinks the element and frees it with everything below it.
    void FreeElementTree(int position);
    void FreeRecord(int position) { m_records[position] = {.parent = CXmlElementRecord::kFreed}; }

    // Moves the parent's children behind `previous`, with everything below them, by a distance in the text.
    void ShiftChildren(int parent, int previous, int distance);

    // Follows an edit in the parent's content behind `previous`: what comes after it moves, and what encloses it grows.
    void AdjustOffsetsAfter(int parent, int previous, int difference);

private:
    int NextBelow(int top, int position) const;

    std::vector<CXmlElementRecord> m_records;
};
