// Values as they stand in XML attributes: tagged, then encoded.
#pragma once

#include <string_view>

#include "data/values/data_box.h"

class CXmlDocument;

namespace TevGis::Data {

// The current element's attribute as a value; null when it is absent or unreadable.
CDataBox ReadTaggedAttribute(const CXmlDocument& xml, std::wstring_view name);

// The text to write between an attribute's quotes.
CString EncodeTaggedValue(const CDataBox& value);

}  // namespace TevGis::Data
