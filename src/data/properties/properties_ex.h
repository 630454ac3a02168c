// The categorised, versioned set of extended properties of a system, a catalog item or a group of settings.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "data/properties/category.h"
#include "foundation/store/keyed_list.h"
#include "foundation/store/shared_lookup.h"
#include "kestil/export.h"

namespace TevGis::Data {

// One key index spans all categories, and the first property of a key wins it. A copy shares the categories with its
// source, which stays their owner; CopyTo makes new ones.
class KESTIL_API CPropertiesEx final {
public:
    using Pointer = boost::shared_ptr<CCategory>;

    CPropertiesEx();
    CPropertiesEx(const CPropertiesEx& other);
    CPropertiesEx& operator=(const CPropertiesEx& other);

    int GetVersion() const { return m_version; }
    void SetVersion(int version) { m_version = version; }

    // Does nothing when the category's order is taken; numbers one that has none. Properties that the category
    // holds already are not indexed until RebuildKeyIndex; those added later are indexed at once.
    void AddCategory(Pointer category);
    void RemoveCategory(Pointer category);
    void RebuildKeyIndex();
    // The version stays.
    void Clear();

    const std::vector<Pointer>& GetCategories() const { return m_categories.Items(); }
    const std::map<int, Pointer, std::less<>>& GetCategoryMap() const { return m_categories.Index(); }
    const PropertyExMap& GetPropertyMap() const { return *m_keyIndex; }
    Pointer& FindCategoryByOrder(Pointer& out, int order) const { return out = m_categories.Find(order); }
    boost::shared_ptr<CPropertyEx>& FindProperty(boost::shared_ptr<CPropertyEx>& out, std::wstring_view key) const;
    const CPropertyEx* FindProperty(std::wstring_view key) const { return FindShared(*m_keyIndex, key).get(); }
    int GetMaxCategoryOrder() const { return HighestOrder(m_categories); }
    int GetMaxPropertyOrder() const;

    // The property's value, or its hidden value, converted; the fallback when the key is missing or the value null.
    double GetDouble(std::wstring_view key, double fallback, int useHidden) const;
    int GetInt(std::wstring_view key, int fallback, int useHidden) const;
    int32_t GetLong(std::wstring_view key, int32_t fallback, int useHidden) const;
    CString& GetString(CString& out, std::wstring_view key, std::wstring_view fallback, int useHidden) const;

    void CopyTo(CPropertiesEx& target) const;
    // Takes the value and hidden value of each key that both sets have, where the pick list allows them.
    void TakeValuesFrom(boost::shared_ptr<CPropertiesEx> source);
    int AreRequirementsMet() const;
    void SetTagOfAll(int64_t tag);

    // The "ppsEx" element.
    CString& ToXml(CString& out) const;
    void WriteXml(std::wostream& out) const;
    // Replaces the content by the text's "ppsEx" element. Without one the answer is 0 and the set is empty.
    int ReadXml(const CString& text);
    int ReadXml(XmlElement element);
    int LoadFromFile(std::wstring_view path);
    int SaveToFile(std::wstring_view path) const;

private:
    const CDataBox* FindValue(std::wstring_view key, int useHidden) const;

    KeyedList<CCategory, &CCategory::GetOrder> m_categories;
    // Never null. The categories that this set owns refer to it weakly and keep it current.
    boost::shared_ptr<PropertyExMap> m_keyIndex;
    int m_version = 0;
};

}  // namespace TevGis::Data
