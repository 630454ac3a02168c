// Tells the user of an XML text in the drawing that is damaged.
#pragma once

#include <string_view>

class CXmlDocument;

// True when the document's text is well-formed or empty. Otherwise prints one line with the entry and the reason.
bool CheckStoredXml(const CXmlDocument& document, std::wstring_view dictionary, std::wstring_view key);
