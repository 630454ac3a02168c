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

AcGePoint3d ReadTaggedPoint(std::wstring_view raw) {
    // Every node has a position, and a box of it would be made and dropped for each.
    CString buffer;
    if (const auto point = CDataBox::PointOfTaggedString(XmlElement::DecodeText(raw, buffer))) return *point;
    return ReadTaggedValue(raw).GetPoint();
}

CString EncodeTaggedValue(const CDataBox& value) {
    return EncodeXmlValue(value.ToTaggedString());
}

}  // namespace TevGis::Data
