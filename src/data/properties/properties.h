// The set of named values that every network entity carries.
#pragma once

#include <iosfwd>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "data/properties/property.h"
#include "data/properties/property_map.h"

namespace TevGis::Data {

// Names are compared exactly, and the first property of a name wins. A copy shares the properties with its source.
class CProperties final {
public:
    // Sorted by the name that each property had when it entered.
    using Map = CPropertyMap;

    void AddProperty(boost::shared_ptr<CProperty> property);
    void RemoveProperty(std::wstring_view name);
    // Removes whatever is stored under the property's current name.
    void RemoveProperty(boost::shared_ptr<CProperty> property);

    // The set's own entry, good for as long as the property is in the set; empty when the name is missing.
    const boost::shared_ptr<CProperty>& FindProperty(std::wstring_view name) const;
    boost::shared_ptr<CProperty>& GetProperty(boost::shared_ptr<CProperty>& out, std::wstring_view name) const;
    const Map& GetMap() const { return m_map; }

    // Adds a copy of each of the source's properties whose name this set lacks.
    void CopyFrom(const CProperties& source);

    // The "ps" element.
    CString& ToXml(CString& out) const;
    void WriteXml(std::wostream& out) const;
    // Adds the properties of the text's "ps" element; 0 when there is none.
    int ReadXml(const CString& text);
    int ReadXml(XmlElement element);

private:
    Map m_map;
};

}  // namespace TevGis::Data
