// The module's "test" command on a new drawing whose stored texts are the lines of the input.
#include "foundation/store/dictionary_storage.h"
#include "host/editor/application.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/os/unicode.h"
#include "kestil/connector.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* packet);

namespace {

constexpr std::pair<std::wstring_view, std::wstring_view> kEntries[] = {
    {L"TEVGIS_SYSTEMS", L"SYSTEM_DEFINITION"},
    {L"TEVX_NETWORKTOPOLOGY", L"XML"},
    {L"TEVX_DCT_PIPE", L"PIPECAT"},
    {L"TEVX_DCT_MANHOLE", L"MANHOLECAT"},
    {L"TEVX_DCT_MANHOLE_PREFAB", L"MANHOLEPREFABCAT"},
};

// An empty line leaves its entry out.
void StoreLines(std::string_view input) {
    for (const auto& [dictionary, key] : kEntries) {
        const std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(line.size() + 1, input.size()));
        if (!line.empty()) CDictionaryStorage(AcDb::kForWrite).WriteText(dictionary, key, FromUtf8(line));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetPrintListener([](std::wstring_view) {});
    static AcRxAppState state;
    acrxEntryPoint(AcRx::kInitAppMsg, &state);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    AcApDocument* document = acDocManagerPtr()->newDocument();
    StoreLines({data, size});
    try {
        if (acedRegCmds()->execute(L"test") != Acad::eOk) std::abort();
    } catch (TevGis::TevException* refusal) {
        delete refusal;
    }
    if (document->lockCount() > 0 || !document->database()->openObjects().empty()) std::abort();

    // The next input must meet nothing of this one. The systems go with Close, the catalogs with the document, and
    // the topology is replaced by the next that is read.
    CKestilConnector::Close();
    acDocManagerPtr()->closeDocument(document);
    return 0;
}
