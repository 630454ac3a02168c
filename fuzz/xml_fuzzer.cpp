// Any text as an XML document, of which every node is then read.
#include "foundation/xml/xml_document.h"
#include "host/os/unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    // The parity of the size picks the mode, so inputs reach both.
    CXmlDocument xml(FromUtf8({data, size}), size % 2 ? CXmlDocument::kIgnoreCase : 0);
    CString name, text;
    // Walks the tree in depth: each node found is read and then entered, and LeaveElement climbs
    // back until there is no level left to leave.
    do {
        while (xml.FindNode()) {
            const int position = xml.GetElementPosition();
            xml.GetNodeName(name);
            xml.GetDataAt(text, position);
            xml.GetElementMarkupAt(text, position);
            xml.GetAttributeAt(text, position, xml.GetAttributeName(name, 1));
            xml.Current().Text(L"v");
            xml.EnterElement();
        }
    } while (xml.LeaveElement());
    return 0;
}
