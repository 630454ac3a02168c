/*
 * Collects incoming text in m_batch and, once enough is there, closes it behind the last complete
 * entity, parses it and hands its root to m_read. The next batch starts with the reopened list and
 * the rest of the piece. The three Take methods share TakePiece and differ only in how they
 * append. m_isRegular goes from true to false and never back, and from then on pieces are ignored.
 * Finish reads what is left, so it has to come after the last piece.
 */
#include "topology/storage/topology_batches.h"

#include <algorithm>

#include "foundation/xml/xml_document.h"
#include "host/os/code_page.h"
#include "host/os/unicode.h"

namespace TevGis::Topology {

namespace {

constexpr size_t kLeastBatchLength = 32 * 1024;

struct Seam {
    std::string_view behind;
    std::wstring_view closing;
    std::wstring_view opening;
};

// Each row pairs an entity's end tag with the text that closes its list and root, and the text
// that opens them again.
constexpr Seam kSeams[] = {{"</s>", L"</ss></tpl>", L"<tpl><ss>"}, {"</n>", L"</ns></tpl>", L"<tpl><ns>"}};

// The seams are ASCII, which a piece in UTF-8 or in a code page holds as the same bytes.
template <class Char>
bool EndsWith(std::basic_string_view<Char> piece, std::string_view ascii) {
    return piece.size() >= ascii.size() && std::equal(ascii.begin(), ascii.end(), piece.end() - ascii.size());
}

// Behind the piece's last entity; no seam when none ends in it.
template <class Char>
std::pair<const Seam*, size_t> FindLastCut(std::basic_string_view<Char> piece) {
    // Drops characters from the end until an end tag is last: "</n><n i" loses four and is cut at
    // 4, right behind "</n>".
    for (; !piece.empty(); piece.remove_suffix(1)) {
        for (const Seam& seam : kSeams) {
            if (EndsWith(piece, seam.behind)) return {&seam, piece.size()};
        }
    }
    return {};
}

// Steps over an optional "ns" and then an optional "ss"; whatever child is left makes the answer
// false. With "ss" before "ns", the "ns" is left over.
bool HoldsOnlyTheLists(XmlElement root) {
    XmlElement child = root.Child();
    for (const std::wstring_view list : {L"ns", L"ss"}) {
        if (child && child.Name() == list) child = child.NextSibling();
    }
    return root && !child;
}

}  // namespace

void CTopologyBatches::Take(std::wstring_view piece) {
    TakePiece(piece, [](CString& batch, std::wstring_view part) { batch += part; });
}

void CTopologyBatches::TakeUtf8(std::string_view piece) {
    TakePiece(piece, [](CString& batch, std::string_view part) { AppendUtf8(batch, part); });
}

void CTopologyBatches::TakeAnsi(std::string_view piece) {
    TakePiece(piece, [](CString& batch, std::string_view part) { AnsiCodePage().AppendDecoded(batch, part); });
}

template <class Char, class Append>
void CTopologyBatches::TakePiece(std::basic_string_view<Char> piece, Append append) {
    // A NUL ends a document, so the pieces behind it would not count.
    if (piece.find(Char{0}) != piece.npos) m_isRegular = false;
    if (!m_isRegular) return;

    if (m_batch.GetLength() + piece.size() >= kLeastBatchLength) {
        // Only this piece is searched, so an end tag split between two pieces is not found. The
        // batch then grows until a later piece offers a cut.
        if (const auto [seam, cut] = FindLastCut(piece); seam) {
            append(m_batch, piece.substr(0, cut));
            m_batch += seam->closing;
            ReadBatch();
            m_batch.Splice(0, m_batch.GetLength(), seam->opening);  // Keeps the buffer.
            piece.remove_prefix(cut);
        }
    }
    append(m_batch, piece);
}

bool CTopologyBatches::Finish() {
    if (m_isRegular) ReadBatch();
    return m_isRegular;
}

void CTopologyBatches::ReadBatch() {
    const CXmlDocument document(m_batch);
    const XmlElement root = document.Root(L"tpl");
    m_isRegular = document.IsWellFormed() && HoldsOnlyTheLists(root);
    if (m_isRegular) m_read(root);
}

}  // namespace TevGis::Topology
