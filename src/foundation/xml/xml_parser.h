// Builds the records of all elements of an XML text in one pass.
#pragma once

#include "foundation/xml/xml_tree.h"
#include "host/os/cstring.h"

// Adds the elements below the record `root`, reading on past every error. Answers the message of the first error, or
// the empty text.
CString ParseElement(const CString& text, XmlTree& tree, int root, bool ignoreCase);
