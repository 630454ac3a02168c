// A named, ordered group of the extended properties of a set.
#pragma once

#include <iosfwd>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "data/properties/property_ex.h"
#include "foundation/store/keyed_list.h"
#include "kestil/export.h"

namespace TevGis::Data {

using PropertyExMap = std::map<CString, boost::shared_ptr<CPropertyEx>, std::less<>>;

// No two properties of a category share a key or an order. A copy shares the properties with its source; CopyTo
// does not. Both leave the copy with the source's owner.
class KESTIL_API CCategory final {
public:
    using Pointer = boost::shared_ptr<CPropertyEx>;

    // Setting a message number sets its text too.
    int GetNameMessageId() const { return m_nameMessageId; }
    void SetNameMessageId(int id);
    const CString& GetNameText() const { return m_nameText; }
    int GetDescriptionMessageId() const { return m_descriptionMessageId; }
    void SetDescriptionMessageId(int id);
    const CString& GetDescriptionText() const { return m_descriptionText; }
    int GetOrder() const { return m_order; }
    void SetOrder(int order) { m_order = order; }

    // Does nothing when the key or the order is taken; numbers a property that has no order.
    void AddProperty(Pointer property);
    void RemoveProperty(Pointer property);

    Pointer& FindProperty(Pointer& out, std::wstring_view key) const;
    Pointer& FindPropertyByOrder(Pointer& out, int order) const { return out = m_properties.Find(order); }
    // 0 when the category is empty.
    int GetMaxPropertyOrder() const { return HighestOrder(m_properties); }

    const std::vector<Pointer>& GetProperties() const { return m_properties.Items(); }
    const PropertyExMap& GetPropertyMap() const { return m_properties.Index<&CPropertyEx::GetName>(); }
    const std::map<int, Pointer, std::less<>>& GetOrderMap() const { return m_properties.Index(); }

    void CopyTo(CCategory& target) const;

    // The "ct" element.
    void WriteXml(std::wostream& out) const;
    // Adds the element's properties.
    void ReadXml(XmlElement element);

private:
    friend class CPropertiesEx;

    int m_nameMessageId = 0;
    int m_descriptionMessageId = 0;
    CString m_nameText;
    CString m_descriptionText;
    int m_order = kNoOrder;
    KeyedList<CPropertyEx, &CPropertyEx::GetOrder, &CPropertyEx::GetName> m_properties;
    // The key index of the owning set. It expires with the set, so a category that outlives it has no owner.
    boost::weak_ptr<PropertyExMap> m_ownerIndex;
};

// Makes a required property and adds it after the category's last one. Each pair of the pick list is a value and
// its hidden value; pickList, dep and p may be null.
KESTIL_API boost::shared_ptr<CPropertyEx>& CreatePropertyEx(
    boost::shared_ptr<CPropertyEx>& out, boost::shared_ptr<CCategory> category, const CString& key, int editorType,
    int nameMessageId, int descriptionMessageId, const CDataBox& value, const CDataBox& hiddenValue,
    const CDataBox& defaultValue, const CDataBox& defaultHiddenValue, int readOnly,
    const std::vector<std::pair<CDataBox, CDataBox>>* pickList, const wchar_t* dep, const wchar_t* p);

}  // namespace TevGis::Data
