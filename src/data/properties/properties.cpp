#include "data/properties/properties.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>
#include <boost/make_shared.hpp>

#include "foundation/store/sorted_entries.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {
namespace {

CProperties::Map::const_iterator PlaceOf(const CProperties::Map& map, std::wstring_view name) {
    return std::ranges::lower_bound(map, name, {}, [](const auto& entry) { return entry.first.View(); });
}

bool Holds(const CProperties::Map& map, CProperties::Map::const_iterator place, std::wstring_view name) {
    return place != map.end() && place->first == name;
}

}  // namespace

void CProperties::AddProperty(boost::shared_ptr<CProperty> property) {
    const CString name = property->GetName();
    Insert(name, std::move(property));
}

void CProperties::Insert(const CString& name, boost::shared_ptr<CProperty> property) {
    const auto place = PlaceOf(m_map, name);
    if (!Holds(m_map, place, name)) m_map.emplace(place, name, std::move(property));
}

void CProperties::RemoveProperty(std::wstring_view name) {
    if (const auto place = PlaceOf(m_map, name); Holds(m_map, place, name)) m_map.erase(place);
}

void CProperties::RemoveProperty(boost::shared_ptr<CProperty> property) {
    RemoveProperty(property->GetName());
}

const boost::shared_ptr<CProperty>& CProperties::FindProperty(std::wstring_view name) const {
    static const boost::shared_ptr<CProperty> kNone;
    // Among a handful of names most differ in length already, so a walk compares fewer characters than a bisection.
    const auto place = std::ranges::find(m_map, name, [](const auto& entry) { return entry.first.View(); });
    return place != m_map.end() ? place->second : kNone;
}

boost::shared_ptr<CProperty>& CProperties::GetProperty(boost::shared_ptr<CProperty>& out,
                                                       std::wstring_view name) const {
    return out = FindProperty(name);
}

void CProperties::CopyFrom(const CProperties& source) {
    if (m_map.empty()) m_map.reserve(source.m_map.size());
    for (const auto& [name, property] : source.m_map) Insert(name, boost::make_shared<CProperty>(*property));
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
    if (children.empty()) return element ? 1 : 0;

    // The properties lie in one block, which lives as long as any of them is held.
    const auto block = boost::make_shared_noinit<CProperty[]>(children.size());
    m_map.reserve(m_map.size() + children.size());
    CProperty* property = block.get();
    for (const XmlElement child : children) {
        property->ReadXml(child);
        m_map.emplace_back(property->GetName(), boost::shared_ptr<CProperty>(block, property));
        ++property;
    }
    SortKeepingFirst(m_map);
    return 1;
}

}  // namespace TevGis::Data
