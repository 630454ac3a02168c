// The pick list of an extended property: the pairs of values that it may take.
#pragma once

#include <iosfwd>
#include <map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "data/properties/order.h"
#include "data/values/data_box.h"
#include "foundation/store/keyed_list.h"
#include "foundation/xml/xml_element.h"
#include "kestil/export.h"

namespace TevGis::Data {

// One entry of a pick list.
class KESTIL_API CConstraint final {
public:
    const CDataBox& GetValue() const { return m_value; }
    void SetValue(const CDataBox& value) { m_value = value; }
    const CDataBox& GetHiddenValue() const { return m_hiddenValue; }
    void SetHiddenValue(const CDataBox& value) { m_hiddenValue = value; }
    int GetOrder() const { return m_order; }
    void SetOrder(int order) { m_order = order; }
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }

    void CopyTo(CConstraint& target) const { target = *this; }

    // The "c" element.
    void WriteXml(std::wostream& out) const;
    void ReadXml(XmlElement element);

private:
    CDataBox m_value;
    CDataBox m_hiddenValue;
    int m_order = kNoOrder;
    int m_id = -1;
};

// A copy shares the entries with its source; CopyTo does not.
class KESTIL_API CConstraints final {
public:
    using Pointer = boost::shared_ptr<CConstraint>;

    // Does nothing when the entry's order is taken; numbers an entry that has none.
    void AddConstraint(Pointer constraint) { AddInOrder(m_entries, constraint); }
    void RemoveConstraint(Pointer constraint) { m_entries.Remove(std::move(constraint)); }
    void Clear() { m_entries.Clear(); }

    // Each gives the first match, or an empty pointer. A null value matches only a null value.
    Pointer& FindByValue(Pointer& out, const CDataBox& value, int byHidden) const;
    Pointer& FindById(Pointer& out, int id) const;
    Pointer& FindByOrder(Pointer& out, int order) const { return out = m_entries.Find(order); }

    const std::vector<Pointer>& GetList() const { return m_entries.Items(); }
    const std::map<int, Pointer, std::less<>>& GetOrderIndex() const { return m_entries.Index(); }

    void CopyTo(CConstraints& target) const;

    // The "cs" element.
    void WriteXml(std::wostream& out) const;
    // Adds the element's entries.
    void ReadXml(XmlElement element);

private:
    KeyedList<CConstraint, &CConstraint::GetOrder> m_entries;
};

}  // namespace TevGis::Data
