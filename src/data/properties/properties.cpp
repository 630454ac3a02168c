/*
 * Holds properties by name and moves them to and from XML. The text forms of reading and writing
 * wrap the element and stream forms. Reading adds to what the set holds, and it allocates all new
 * properties together instead of one by one.
 */
#include "data/properties/properties.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>
#include <boost/make_shared.hpp>

#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {
void CProperties::AddProperty(boost::shared_ptr<CProperty> property) {
    // The name is copied out first because the next call gives the pointer away.
    const CString name = property->GetName();
    m_map.Insert(name, std::move(property));
}

void CProperties::RemoveProperty(std::wstring_view name) {
    m_map.Erase(name);
}

void CProperties::RemoveProperty(boost::shared_ptr<CProperty> property) {
    RemoveProperty(property->GetName());
}

const boost::shared_ptr<CProperty>& CProperties::FindProperty(std::wstring_view name) const {
    // The result is a reference, so a miss needs an empty pointer that outlives the call.
    static const boost::shared_ptr<CProperty> kNone;
    const Map::value_type* const entry = m_map.Find(name);
    return entry ? entry->second : kNone;
}

boost::shared_ptr<CProperty>& CProperties::GetProperty(boost::shared_ptr<CProperty>& out,
                                                       std::wstring_view name) const {
    return out = FindProperty(name);
}

void CProperties::CopyFrom(const CProperties& source) {
    m_map.Reserve(source.m_map.size());
    // The copy goes under the key it has in the source's map, even if the property was renamed
    // after it entered.
    for (const auto& [name, property] : source.m_map) m_map.Insert(name, boost::make_shared<CProperty>(*property));
}

CString& CProperties::ToXml(CString& out) const {
    return out = XmlTextOf(*this);
}

void CProperties::WriteXml(std::wostream& out) const {
    out << L"<ps>";
    for (const auto& [name, property] : m_map) property->WriteXml(out);
    out << L"</ps>";
}

int CProperties::ReadXml(const CString& text) {
    const CXmlDocument xml(text);
    return ReadXml(xml.Root(L"ps"));
}

int CProperties::ReadXml(XmlElement element) {
    // The children are found once; a set seldom holds more than a few dozen.
    constexpr size_t kUsualCount = 32;
    boost::container::small_vector<XmlElement, kUsualCount> children;
    for (const XmlElement child : element.Children(L"p")) children.push_back(child);
    // Without children, an empty "ps" still counts as read and gives 1, while a missing element
    // gives 0.
    if (children.empty()) return element ? 1 : 0;

    // The properties lie in one block, which lives as long as any of them is held.
    const auto block = boost::make_shared_noinit<CProperty[]>(children.size());
    CProperty* property = block.get();
    const XmlElement* child = children.data();
    // Both cursors advance together, one step for each call, so the count passed must be that of
    // the children.
    m_map.InsertAll(children.size(), [&] {
        CProperty* const made = property++;
        made->ReadXml(*child++);
        // This pointer shares the block's reference count but points at one element, so holding a
        // single property keeps the whole block allocated.
        return Map::value_type(made->GetName(), boost::shared_ptr<CProperty>(block, made));
    });
    return 1;
}

}  // namespace TevGis::Data
