// Writes a city's drawing, the same with its topology stored compressed, and the topology text alone.

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "bench/city.h"
#include "foundation/store/compressed_text.h"
#include "foundation/store/dictionary_storage.h"
#include "host/database/database.h"
#include "host/dxf/dxf_file.h"
#include "host/os/code_page.h"
#include "host/os/files.h"
#include "host/os/unicode.h"
#include "topology/storage/topology_multi_storage.h"

using namespace TevGis::Topology;

namespace {

// Adds all sections before it writes a node, because AddSection also changes the nodes: each gets
// its connected sections that way. Calling it twice on one city would connect everything twice.
CString TopologyText(City& city) {
    std::vector<SectionPtr> sections;
    for (size_t index = 0; index < city.Nodes().size(); ++index) sections.push_back(city.AddSection(index));

    std::wostringstream out;
    out << L"<tpl><ns>";
    for (const NodePtr& node : city.Nodes()) node->WriteXml(out);
    out << L"</ns><ss>";
    for (const SectionPtr& section : sections) section->WriteXml(out);
    out << L"</ss></tpl>";
    return out.view();
}

bool StorePlain(std::wstring_view text) {
    return CDictionaryStorage(AcDb::kForWrite).WriteText(kNetworkTopologyDictionary, kTopologyKey, text) == Acad::eOk;
}

// The module reads this form but never writes it.
bool StoreCompressed(std::string_view bytes) {
    // The plain entry is removed first, so the drawing holds the topology in one form only. The
    // chain stops at the first step that fails.
    CDictionaryStorage store(AcDb::kForWrite);
    AcDbObjectPointer<AcDbDictionary> dictionary;
    return store.RemoveEntry(kNetworkTopologyDictionary, kTopologyKey) == Acad::eOk &&
           store.m_dictionary->getAt(kNetworkTopologyDictionary, dictionary.receive(), AcDb::kForWrite) == Acad::eOk &&
           dictionary->setBinaryData(CString(kTopologyKey) + L"_BIN", CompressAndEncode(bytes)) == Acad::eOk;
}

bool SaveDrawing(std::wstring_view path) {
    return WriteDxfFile(*acdbCurDwg(), path).status == Acad::eOk;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    // A size that is not a number becomes 0 and is refused here too. With a single node, its
    // section would lead back to itself.
    if (size < 2) {
        std::fputs("usage: make-city NODES STEM\nWrites STEM.dxf, STEM-compressed.dxf and STEM.xml.\n", stderr);
        return EXIT_FAILURE;
    }
    const CString stem = FromUtf8(argv[2]);

    City city(size);
    const CString text = TopologyText(city);
    const std::string bytes = AnsiCodePage().Encode(text);
    // Both drawings are saved from the same open document, so the plain one must be on disk before
    // StoreCompressed replaces its entry. The XML file and the compressed entry hold the same
    // bytes.
    if (ReplaceFileBytes(stem + L".xml", bytes) && StorePlain(text) && SaveDrawing(stem + L".dxf") &&
        StoreCompressed(bytes) && SaveDrawing(stem + L"-compressed.dxf")) {
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "make-city: cannot write the files of %s\n", argv[2]);
    return EXIT_FAILURE;
}
