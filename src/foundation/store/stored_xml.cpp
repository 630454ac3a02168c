#include "foundation/store/stored_xml.h"

#include "foundation/xml/xml_document.h"
#include "host/editor/command_line.h"

bool CheckStoredXml(const CXmlDocument& document, std::wstring_view dictionary, std::wstring_view key) {
    if (document.IsWellFormed() || document.GetDocumentText().IsEmpty()) return true;
    acutPrintf(L"\nThe text stored under %s/%s is damaged: %s", dictionary, key, document.GetResultText());
    return false;
}
