// Changing the text of a document while its records, cursor and saved positions stay true.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "foundation/xml/xml_attributes.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_parser.h"
#include "foundation/xml/xml_scanner.h"
#include "host/os/format.h"

namespace {

// Turns requests to add, change or remove elements, nodes and attributes into splices of the
// document's one text, and keeps the element records in step. An addition builds its markup as a
// separate string, takes a place from the cursor, lets InsertMarkup open the parent and splice the
// text, and only then links the new records and moves the cursor. A removal frees the records and
// purges the saved positions before it cuts the text. The edits share ReplaceText, which shifts
// the records and the current node, so code that needs an old offset must read it first.
constexpr std::wstring_view kLineBreak = L"\r\n";

int LengthOf(std::wstring_view text) {
    return static_cast<int>(text.size());
}

CString ContentFor(std::wstring_view data, uint32_t flags) {
    return flags & CXmlDocument::kAsCData ? CXmlDocument::GetCDataSection(data) : CXmlDocument::EscapeText(data, flags);
}

// Answers nothing for a type that cannot be written and for CDATA text that holds the closing
// bracket. GetCDataSection would split such text into two sections, but the callers keep one node
// with one length. The text of a document type is taken as it stands, so it must bring its own
// brackets.
std::optional<CString> CreateNodeMarkup(int type, std::wstring_view text) {
    switch (type) {
    case CXmlDocument::kElementNode: return kEmptyElementBrackets.Around(text);
    case CXmlDocument::kTextNode:
    case CXmlDocument::kWhitespaceNode: return CXmlDocument::EscapeText(text);
    case CXmlDocument::kCDataNode:
        if (text.find(kCDataBrackets.closing) != text.npos) return std::nullopt;
        return kCDataBrackets.Around(text);
    case CXmlDocument::kInstructionNode: return kInstructionBrackets.Around(text);
    case CXmlDocument::kCommentNode: return kCommentBrackets.Around(text);
    case CXmlDocument::kDocumentTypeNode: return CString(text);
    default: return std::nullopt;
    }
}

// A run of characters, from the first to the last.
struct XmlCharacterRange {
    uint32_t first;
    uint32_t last;
};

template <size_t Count>
bool IsInAny(wchar_t character, const std::array<XmlCharacterRange, Count>& ranges) {
    // Both ends of a range belong to it, which lets a single character be written as a range from
    // itself to itself.
    const auto code = static_cast<uint32_t>(character);
    return std::ranges::any_of(ranges,
                               [code](XmlCharacterRange range) { return code >= range.first && code <= range.last; });
}

// Whether the text is a Name of XML 1.0, as an element or an attribute must be called for every parser to read it.
bool IsXmlName(std::wstring_view name) {
    constexpr std::array<XmlCharacterRange, 16> kStarts{{{':', ':'},
                                                         {'A', 'Z'},
                                                         {'_', '_'},
                                                         {'a', 'z'},
                                                         {0xC0, 0xD6},
                                                         {0xD8, 0xF6},
                                                         {0xF8, 0x2FF},
                                                         {0x370, 0x37D},
                                                         {0x37F, 0x1FFF},
                                                         {0x200C, 0x200D},
                                                         {0x2070, 0x218F},
                                                         {0x2C00, 0x2FEF},
                                                         {0x3001, 0xD7FF},
                                                         {0xF900, 0xFDCF},
                                                         {0xFDF0, 0xFFFD},
                                                         {0x10000, 0xEFFFF}}};
    // These may follow the first character but not be it: a1 and a-b are names, 1a and -a are not.
    constexpr std::array<XmlCharacterRange, 6> kOthers{
        {{'-', '-'}, {'.', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}}};
    const auto isPart = [&](wchar_t character) { return IsInAny(character, kStarts) || IsInAny(character, kOthers); };
    // The test for emptiness comes first because front() needs a character.
    return !name.empty() && IsInAny(name.front(), kStarts) && std::ranges::all_of(name.substr(1), isPart);
}

// The elements of a piece of markup, held below a record of their own until they have a place in the document.
class Fragment {
public:
    // The markup is parsed straight into the document's tree, so its records can later be moved
    // without being copied. The holder must be declared before m_isClean, since members are
    // initialised in the order of declaration and the parse needs it. An empty report from the
    // parser means clean markup.
    Fragment(XmlTree& tree, const CString& markup, bool ignoreCase)
        : m_tree(tree), m_holder(tree.Add({})), m_isClean(ParseElement(markup, tree, m_holder, ignoreCase).IsEmpty()) {}
    Fragment(const Fragment&) = delete;
    Fragment& operator=(const Fragment&) = delete;
    // Only the holder goes; by then MoveInto has hung its children below their new parent.
    ~Fragment() { m_tree.FreeRecord(m_holder); }

    bool IsClean() const { return m_isClean; }
    int First() const { return m_tree[m_holder].firstChild; }
    int Last() const { return m_tree.LastChild(m_holder); }

    // Until now the offsets count from the start of the markup. They are shifted while the records
    // still stand alone below the holder, because after the move they could not be told from the
    // parent's other children. An element at 5 in markup whose beginning lands at 40 is shifted by
    // 40 and starts at 45.
    void MoveInto(int parent, int previous, int distance) {
        m_tree.ShiftChildren(m_holder, 0, distance);
        m_tree.MoveChildren(m_holder, parent, previous);
    }

private:
    XmlTree& m_tree;
    int m_holder;
    bool m_isClean;
};

}  // namespace

CString CXmlDocument::EscapeText(XmlText text, uint32_t flags) {
    // Quotes matter only inside a quoted attribute value, so content leaves them alone unless the
    // flag asks for more.
    return EscapeXmlCharacters(text, flags & kEscapeQuotes ? L"<&>'\"" : L"<&>",
                               flags & kKeepReferences ? XmlReferences::Keep : XmlReferences::Escape);
}

CString CXmlDocument::GetCDataSection(XmlText text) {
    CString data = text;
    // The closing bracket is cut in two, with its first two characters ending one section and the
    // third opening the next. A reader that joins both sections gets the original data back.
    data.Replace(kCDataBrackets.closing, L"]]]]><![CDATA[>");
    return kCDataBrackets.Around(data);
}

// The name is tested before anything is touched. AddNode goes to InsertElement directly, because
// its text may hold attributes behind the name.
bool CXmlDocument::AddElement(XmlText name, XmlText data, uint32_t flags) {
    return IsXmlName(name) && InsertElement(name, data, flags);
}

// The tag starts with `tag`: the element's name, or whatever an element node's text holds.
bool CXmlDocument::InsertElement(std::wstring_view tag, XmlText data, uint32_t flags) {
    // A child needs a current element to stand in, and an element without an end tag has no place
    // for data. Both are refused before the text changes.
    if ((flags & kAsChild) && !m_element) return false;
    if ((flags & kNoEndTag) && !data.empty()) return false;

    CXmlElementRecord record;
    CString markup;
    if (!data.empty() || (flags & kNoEndTag)) {
        markup = kStartTagBrackets.Around(tag);
        record.isUnended = data.empty();
    } else {
        markup = kEmptyElementBrackets.Around(flags & kBlankBeforeSlash ? CString(tag) + L' ' : CString(tag));
    }
    // The lengths are taken from the markup before InsertMarkup adds line breaks to its own copy,
    // so the record covers the element alone. The name p with the data ab gives a start tag of 3,
    // an end tag of 4 and a length of 9; without data and flags the tag is 4 long and is the whole
    // element.
    record.startTagLength = markup.GetLength();
    if (!data.empty()) {
        const CString endTag = kEndTagBrackets.Around(tag);
        record.endTagLength = endTag.GetLength();
        markup += ContentFor(data, flags) + endTag;
    }
    record.length = markup.GetLength();

    const Place place = PlaceAtCursor(flags);
    const Insertion insertion = InsertMarkup(place, markup, flags);
    // The start is known only after the splice. Linking the record later also keeps ReplaceText
    // from shifting an offset that is already right.
    record.start = insertion.offset;
    const int element = m_tree.Add(record);
    m_tree.LinkElement(element, place.parent, insertion.previous);
    MoveToAdded(element, flags);
    return true;
}

bool CXmlDocument::AddElementInt(XmlText name, int value, uint32_t flags) {
    return AddElement(name, FormatText(L"%d", value), flags);
}

bool CXmlDocument::AddNode(int type, XmlText text, uint32_t flags) {
    // The other flags are dropped, kAsChild among them, so a node goes beside the cursor and not
    // into the current element.
    flags &= kNoLineBreaks | kReplaceContent | kInsertBefore;
    const bool takesOwnLine = type == kInstructionNode || type == kCommentNode || type == kDocumentTypeNode;
    // Beside text or CDATA an added line break would become part of the parent's content.
    if (!takesOwnLine) flags |= kNoLineBreaks;
    if (type == kElementNode) return InsertElement(text, {}, flags);

    const std::optional<CString> markup = CreateNodeMarkup(type, text);
    if (!markup) return false;
    const Insertion insertion = InsertMarkup(PlaceAtCursor(flags), *markup, flags);
    // The node is filed under the element before it, and its length leaves out a line break that
    // was added behind it.
    MoveToNode(insertion.previous, {type, insertion.offset, markup->GetLength()});
    return true;
}

bool CXmlDocument::AddSubDocument(const CString& markup, uint32_t flags) {
    if ((flags & kAsChild) && !m_element) return false;

    Fragment fragment(m_tree, markup, IgnoresCase());
    // Both ends are read now because MoveInto empties the holder.
    const int first = fragment.First();
    const int last = fragment.Last();
    // What stands around clean elements, such as an XML declaration, stays behind.
    const bool isTrimmed = first && fragment.IsClean();
    const int start = isTrimmed ? m_tree[first].start : 0;
    const int end = isTrimmed ? m_tree[last].End() : markup.GetLength();
    // Markup that is not clean, or holds no element, goes in whole and without added layout.
    if (!isTrimmed) flags |= kNoLineBreaks;

    const Place place = PlaceAtCursor(flags);
    const Insertion insertion = InsertMarkup(place, markup.Mid(start, end - start), flags);
    // If the first element starts at 20 in the markup and lands at 100, the distance is 80 and its
    // record moves from 20 to 100.
    fragment.MoveInto(place.parent, insertion.previous, insertion.offset - start);
    MoveToAdded(first ? first : insertion.previous, flags);
    // False does not mean that nothing was added: the markup is in the text even when it is not
    // clean or has several top-level elements.
    return isTrimmed && first == last;
}

bool CXmlDocument::SetAttributeAt(int position, XmlText name, XmlText value) {
    const std::wstring_view tag = AttributeSource(position);
    if (tag.empty() || !IsXmlName(name)) return false;

    XmlAttributeWalk walk(tag);
    const bool isPresent = walk.FindAttribute(name, IgnoresCase());
    // Offsets are worked out from the views before the splice, since the views point into the text
    // that is about to change.
    int offset = OffsetOf(walk.Assignment());
    int length = LengthOf(walk.Assignment());
    CString text = FormatText(L"\"%s\"", EscapeText(value, kEscapeQuotes));
    if (!isPresent) {
        // A new attribute replaces nothing: the offset moves behind the assignment where the walk
        // ended, and the length becomes 0. For the name n and the value 5 the text is then a blank
        // and n="5"; an attribute that has a value gets just "5", and one without gets ="5".
        offset += std::exchange(length, 0);
        text = FormatText(L" %s=%s", name, text);
    } else if (!walk.HasValue()) {
        text = FormatText(L"=%s", text);
    }

    // The length that must grow with the edit is the node's in one case and the start tag's in the
    // other.
    if (m_node.IsNonElement()) {
        ReplaceInNode(offset, length, text);
    } else {
        ReplaceInStartTag(position, offset, length, text);
    }
    return true;
}

bool CXmlDocument::SetAttributeIntAt(int position, XmlText name, int value) {
    return SetAttributeAt(position, name, FormatText(L"%d", value));
}

bool CXmlDocument::SetElementDataAt(int position, XmlText text, uint32_t flags) {
    // A current node that is no element is written anew in its own type, and the answer is false
    // if the text does not fit that type.
    if (position == m_element && m_node.IsNonElement()) {
        const std::optional<CString> markup = CreateNodeMarkup(m_node.type, text);
        if (markup) ReplaceInNode(m_node.offset, m_node.length, *markup);
        return markup.has_value();
    }
    // An element with children is refused, as replacing its content would free them.
    if (!position || m_tree[position].IsFreed() || m_tree[position].firstChild) return false;
    InsertMarkup({.parent = position}, ContentFor(text, flags), kReplaceContent | kNoLineBreaks);
    return true;
}

bool CXmlDocument::SetElementDataIntAt(int position, int value) {
    return SetElementDataAt(position, FormatText(L"%d", value));
}

bool CXmlDocument::SetElementContent(const CString& markup) {
    if (m_node.type != kElementNode) return false;
    Fragment fragment(m_tree, markup, IgnoresCase());
    // The old content is replaced even if the markup turns out not to be well-formed; the answer
    // only reports that.
    const Insertion insertion = InsertMarkup({.parent = m_element}, markup, kReplaceContent | kNoLineBreaks);
    fragment.MoveInto(m_element, 0, insertion.offset);
    // The current child was freed with the old content, so the cursor must let go of it.
    ResetChildPosition();
    return fragment.IsClean();
}

bool CXmlDocument::RemoveElement() {
    if (m_node.type != kElementNode) return false;
    // The layout behind the element goes too, so no blank line stays. The cursor falls back to the
    // previous sibling, or to 0 if there was none.
    MoveTo(m_parent, RemoveElementAt(m_element, SkipLayout(m_tree[m_element].End())), 0);
    return true;
}

bool CXmlDocument::RemoveChildElement() {
    if (!m_child) return false;
    MoveTo(m_parent, m_element, RemoveElementAt(m_child, SkipLayout(m_tree[m_child].End())));
    return true;
}

bool CXmlDocument::RemoveNode() {
    if (m_node.type == 0) return false;

    int previous = m_element;
    int gap = m_node.offset;
    if (m_node.IsNonElement()) {
        ReplaceInNode(gap, m_node.length, {});
    } else {
        // The start is read before the record is freed. Unlike RemoveElement, this leaves the
        // layout behind the element in place.
        gap = m_tree[m_element].start;
        previous = RemoveElementAt(m_element, m_tree[m_element].End());
    }

    // The cursor falls back on what stands before the gap.
    MoveTo(m_parent, previous, 0);
    while (OffsetBehindCursor() < gap && FindNode()) continue;
    return true;
}

CXmlDocument::Place CXmlDocument::PlaceAtCursor(uint32_t flags) const {
    // Inside the current element the place is beside the current child; the node belongs to the
    // level above and does not count.
    if (flags & kAsChild) return {.parent = m_element, .element = m_child};
    return {m_parent, m_element, m_node};
}

CXmlDocument::Insertion CXmlDocument::FindInsertion(const Place& place, uint32_t flags) const {
    const bool isBefore = (flags & kInsertBefore) != 0;
    if (flags & kReplaceContent) return {m_tree[place.parent].ContentStart(), 0};
    // The element before the node is the previous one on either side of it, as the node itself has
    // no record. A node at 20 with a length of 5 gives 20 before it and 25 behind it.
    if (place.node.IsNonElement()) return {place.node.offset + (isBefore ? 0 : place.node.length), place.element};
    if (place.element) {
        const CXmlElementRecord& element = m_tree[place.element];
        if (isBefore) return {element.start, m_tree.PreviousSibling(place.element)};
        return {element.End(), place.element};
    }
    // With nothing to stand beside, the markup goes to the front or the back of the parent's
    // content.
    if (isBefore) return {m_tree[place.parent].ContentStart(), 0};
    return {m_tree[place.parent].ContentEnd(), m_tree.LastChild(place.parent)};
}

// Puts the markup into the text and moves the records that are there. Linking new ones is left to the caller.
CXmlDocument::Insertion CXmlDocument::InsertMarkup(const Place& place, CString markup, uint32_t flags) {
    // This is read before the next two steps, so a parent whose old content is being replaced does
    // not count as empty.
    const bool isParentEmpty = place.parent && m_tree[place.parent].ContentLength() == 0;
    // Content needs a start and an end tag around it. The offset is looked up only after this step
    // and the removal, because both move text.
    if (place.parent && !m_tree[place.parent].HasEndTag()) GiveEndTag(place.parent);
    if (flags & kReplaceContent) RemoveContent(place.parent);

    Insertion insertion = FindInsertion(place, flags);
    std::wstring_view lead;
    if (!(flags & kNoLineBreaks)) {
        // Starting behind the existing layout puts the markup on a line of its own, and the break
        // added at its end does the same for what follows. An empty parent has no break yet and
        // gets one in front.
        insertion.offset = SkipLayout(insertion.offset);
        if (isParentEmpty) lead = kLineBreak;
        markup = CString(lead) + markup + kLineBreak;
    }
    ReplaceText(place.parent, insertion.previous, insertion.offset, 0, markup);
    // The caller wants the offset of the markup, not of the break: a splice at 30 with a lead of 2
    // answers 32.
    insertion.offset += LengthOf(lead);
    return insertion;
}

void CXmlDocument::MoveToAdded(int element, uint32_t flags) {
    if (flags & kAsChild) {
        MoveTo(m_parent, m_element, element);
    } else {
        MoveTo(m_parent, element, 0);
    }
}

// Turns <p/>, or a <p> that was never ended, into <p></p>.
void CXmlDocument::GiveEndTag(int position) {
    // The name is copied into the end tag before the text moves. An empty element p at 10 ends at
    // 14, so its slash stands at 12; without it the tag ends at 13, where the end tag goes in.
    CXmlElementRecord& element = m_tree[position];
    const CString endTag = kEndTagBrackets.Around(ScanTagName(m_text.GetString() + element.start + 1));
    if (!element.isUnended) ReplaceInStartTag(position, element.End() - LengthOf(L"/>"), 1, {});
    ReplaceText(position, 0, element.End(), 0, endTag);
    element.endTagLength = endTag.GetLength();
    element.isUnended = false;
}

void CXmlDocument::RemoveContent(int position) {
    while (const int child = m_tree[position].firstChild) m_tree.FreeElementTree(child);
    PurgeSavedPositions();
    // A cursor among the freed children is moved up first, which also drops a current node whose
    // text is about to go.
    if (m_parent == position) MoveTo(position, 0, 0);
    ReplaceText(position, 0, m_tree[position].ContentStart(), m_tree[position].ContentLength(), {});
}

// Cuts the text from the element's start up to `end`, and answers the previous sibling.
int CXmlDocument::RemoveElementAt(int position, int end) {
    // A copy, since the record is freed before its offsets are used. The cursor may still name the
    // freed element afterwards, so callers must move it.
    const CXmlElementRecord element = m_tree[position];
    const int previous = m_tree.PreviousSibling(position);
    m_tree.FreeElementTree(position);
    PurgeSavedPositions();
    ReplaceText(element.parent, previous, element.start, end - element.start, {});
    return previous;
}

// Every edit ends here. It lies inside the parent, behind the child `previous` (before all children for 0).
void CXmlDocument::ReplaceText(int parent, int previous, int offset, int length, std::wstring_view text) {
    const int difference = LengthOf(text) - length;
    m_text.Splice(offset, length, text);
    m_tree.AdjustOffsetsAfter(parent, previous, difference);
    // Only a node at or behind the replaced stretch moves. When 3 characters at 10 become 5, a
    // node at 13 goes to 15 and one at 8 stays.
    if (m_node.IsNonElement() && m_node.offset >= offset + length) m_node.offset += difference;
}

void CXmlDocument::ReplaceInStartTag(int position, int offset, int length, std::wstring_view text) {
    // The previous child is 0 because all children stand behind the start tag and have to move.
    ReplaceText(position, 0, offset, length, text);
    m_tree[position].startTagLength += LengthOf(text) - length;
}

void CXmlDocument::ReplaceInNode(int offset, int length, std::wstring_view text) {
    // The copy keeps the node's offset, which ReplaceText would shift for an insertion right at
    // the node's start. Only the length changes: 12 becomes 14 when 4 characters give way to 6.
    const Node node = m_node;
    ReplaceText(m_parent, m_element, offset, length, text);
    m_node = {node.type, node.offset, node.length + LengthOf(text) - length};
}
