// Cuts a "tpl" text that arrives in pieces into small documents, each with some of its nodes and sections.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/xml/xml_element.h"
#include "host/os/cstring.h"

namespace TevGis::Topology {

// As one document a city's network takes over 400 MB, while a batch stays in the processor's cache. The text is cut
// behind an entity's end tag; the list and the root are closed there, and opened again for the next batch. A cut in
// any other place, such as a comment, leaves a batch that is not well-formed, so it never goes unnoticed.
class CTopologyBatches {
public:
    // `read` gets the "tpl" element of each batch, up to the first that is not regular.
    explicit CTopologyBatches(std::function<void(XmlElement)> read) : m_read(std::move(read)) {}

    void Take(std::wstring_view piece);
    // The same for a piece in UTF-8 or in the ANSI code page, which goes into the batch without a copy of its own.
    void TakeUtf8(std::string_view piece);
    void TakeAnsi(std::string_view piece);

    // True when the batches held just what the whole text holds: it was well-formed, and its root had nothing in it but
    // a list of nodes and, behind that, one of sections.
    bool Finish();

private:
    // `append` adds a part of the piece to the batch.
    template <class Char, class Append>
    void TakePiece(std::basic_string_view<Char> piece, Append append);
    void ReadBatch();

    std::function<void(XmlElement)> m_read;
    CString m_batch;
    bool m_isRegular = true;
};

}  // namespace TevGis::Topology
