#include "data/values/tagged_attribute.h"

#include "foundation/xml/xml_escaping.h"

namespace TevGis::Data {

CDataBox ReadTaggedAttribute(XmlElement element, std::wstring_view name) {
    return ReadTaggedValue(element.Raw(name));
}

CDataBox ReadTaggedValue(std::wstring_view raw, const CString& (*share)(std::wstring_view)) {
    CString buffer;
    CDataBox value;
    value.FromTaggedString(XmlElement::DecodeText(raw, buffer), share);
    return value;
}

CString EncodeTaggedValue(const CDataBox& value) {
    return EncodeXmlValue(value.ToTaggedString());
}

}  // namespace TevGis::Data
