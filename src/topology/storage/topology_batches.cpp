#include "topology/storage/topology_batches.h"

#include "foundation/xml/xml_document.h"

namespace TevGis::Topology {

namespace {

constexpr size_t kLeastBatchLength = 32 * 1024;

struct Seam {
    std::wstring_view behind;
    std::wstring_view closing;
    std::wstring_view opening;
};

constexpr Seam kSeams[] = {{L"</s>", L"</ss></tpl>", L"<tpl><ss>"}, {L"</n>", L"</ns></tpl>", L"<tpl><ns>"}};

// Behind the piece's last entity; no seam when none ends in it.
std::pair<const Seam*, size_t> FindLastCut(std::wstring_view piece) {
    for (; !piece.empty(); piece.remove_suffix(1)) {
        for (const Seam& seam : kSeams) {
            if (piece.ends_with(seam.behind)) return {&seam, piece.size()};
        }
    }
    return {};
}

bool HoldsOnlyTheLists(XmlElement root) {
    XmlElement child = root.Child();
    for (const std::wstring_view list : {L"ns", L"ss"}) {
        if (child && child.Name() == list) child = child.NextSibling();
    }
    return root && !child;
}

}  // namespace

void CTopologyBatches::Take(std::wstring_view piece) {
    // A NUL ends a document, so the pieces behind it would not count.
    if (piece.find(L'\0') != piece.npos) m_isRegular = false;
    if (!m_isRegular) return;

    if (m_batch.GetLength() + piece.size() >= kLeastBatchLength) {
        if (const auto [seam, cut] = FindLastCut(piece); seam) {
            m_batch += piece.substr(0, cut);
            m_batch += seam->closing;
            ReadBatch();
            m_batch.Splice(0, m_batch.GetLength(), seam->opening);  // Keeps the buffer.
            piece.remove_prefix(cut);
        }
    }
    m_batch += piece;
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
