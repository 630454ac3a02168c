// Values as they stand in XML attributes: tagged, then encoded.
#pragma once

#include <string_view>

#include "data/values/data_box.h"
#include "foundation/xml/xml_element.h"

namespace TevGis::Data {

// The element's attribute as a value; null when it is absent or unreadable.
CDataBox ReadTaggedAttribute(XmlElement element, std::wstring_view name);
// The same of an attribute's raw value, as XmlElement::Raw finds it; with `share`, a text value is the one it answers.
CDataBox ReadTaggedValue(std::wstring_view raw, const CString& (*share)(std::wstring_view) = nullptr);

// The point of an attribute's raw value; what a box of it answers, and so throws, for any other value.
AcGePoint3d ReadTaggedPoint(std::wstring_view raw);

// The text to write between an attribute's quotes.
CString EncodeTaggedValue(const CDataBox& value);

}  // namespace TevGis::Data
