// Loading a model from an XML file and saving it there, with both directions checked for well-formedness.
#pragma once

#include <string_view>

#include "foundation/xml/xml_document.h"

// What `read` answers for the file's text; 0, without a call, when the file is unreadable or not well-formed.
template <class Read>
int ReadXmlFile(std::wstring_view path, Read read) {
    CXmlDocument document;
    return document.LoadFile(path) ? read(document.GetDocumentText()) : 0;
}

// Replaces the file in one step. False, with the old file untouched, also when the text is not well-formed.
inline bool WriteXmlFile(std::wstring_view path, const CString& xml) {
    CXmlDocument document;
    return document.SetDocumentText(xml) && document.SaveFile(path);
}
