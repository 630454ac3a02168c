// The escaping of texts that are written into stored XML, and its undoing.
#pragma once

#include <string_view>

#include "host/os/cstring.h"

// Free text (names, values, messages) as pure ASCII that is safe in an attribute or as content. A character that the
// ANSI code page lacks does not come back, and a reference that the text already holds comes back decoded.
CString EncodeXmlValue(std::wstring_view text);
CString DecodeXmlValue(std::wstring_view text);

// Whether DecodeXmlValue could change the text.
bool NeedsXmlDecoding(std::wstring_view text);

// For attributes that are stored as they stand (keys, references, GUIDs): escapes only what would break the document,
// the double quote, '<' and '&'. Reading the attribute undoes it.
CString EscapeXmlAttribute(std::wstring_view text);

// The first step of the encoding: the five markup characters as references. Well-formed references are kept.
CString EscapeXmlMarkup(std::wstring_view text);
CString UnescapeXmlMarkup(std::wstring_view text);

// The second step: the text in the ANSI code page, with '=' and every byte from 0x80 up written as "=XX" groups.
CString QuoteNonAsciiText(std::wstring_view text);
CString UnquoteNonAsciiText(std::wstring_view text);

// Two upper-case hexadecimal digits; any other character counts as 0.
int DecodeHexPair(char high, char low);

// Writes those of the five markup characters that are among `characters` as references.
enum class XmlReferences { Escape, Keep };
CString EscapeXmlCharacters(std::wstring_view text, std::wstring_view characters, XmlReferences references);
