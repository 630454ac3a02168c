#include "data/values/tagged_attribute.h"

#include "foundation/xml/xml_escaping.h"

namespace TevGis::Data {

CDataBox ReadTaggedAttribute(XmlElement element, std::wstring_view name) {
    CString buffer;
    CDataBox value;
    value.FromTaggedString(element.Text(name, buffer));
    return value;
}

CString EncodeTaggedValue(const CDataBox& value) {
    return EncodeXmlValue(value.ToTaggedString());
}

}  // namespace TevGis::Data
