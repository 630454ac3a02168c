/*
 * Stores, searches and serialises the entries of a pick list. Searches by value and by id walk the
 * list from the front through FirstOf, while entries read from XML enter through AddConstraint and
 * so obey the same order rule as those added in code.
 */
#include "data/properties/constraints.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "data/values/tagged_attribute.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {
namespace {

template <class Predicate>
CConstraints::Pointer FirstOf(const std::vector<CConstraints::Pointer>& entries, Predicate matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? CConstraints::Pointer() : *found;
}

}  // namespace

void CConstraint::WriteXml(std::wostream& out) const {
    // The two blanks are part of the stored form.
    WriteFormatted(out, L"<c v=\"%s\"  hv=\"%s\" o=\"%d\" id=\"%d\"/>", EncodeTaggedValue(m_value),
                   EncodeTaggedValue(m_hiddenValue), m_order, m_id);
}

void CConstraint::ReadXml(XmlElement element) {
    m_value = ReadTaggedAttribute(element, L"v");
    m_hiddenValue = ReadTaggedAttribute(element, L"hv");
    m_order = element.Int(L"o");
    m_id = element.Int(L"id");
}

CConstraints::Pointer& CConstraints::FindByValue(Pointer& out, const CDataBox& value, int byHidden) const {
    const auto matches = [&](const Pointer& entry) {
        const CDataBox& candidate = byHidden ? entry->GetHiddenValue() : entry->GetValue();
        // Both sides must be null or both not before the values are compared, so a null never
        // matches another value, whatever CDataBox's equality says.
        return candidate.IsNull() == value.IsNull() && candidate == value;
    };
    return out = FirstOf(GetList(), matches);
}

CConstraints::Pointer& CConstraints::FindById(Pointer& out, int id) const {
    return out = FirstOf(GetList(), [id](const Pointer& entry) { return entry->GetId() == id; });
}

void CConstraints::CopyTo(CConstraints& target) const {
    // The target's earlier entries are replaced, not merged.
    target.m_entries = m_entries.WithCopiedItems();
}

void CConstraints::WriteXml(std::wostream& out) const {
    out << L"<cs>";
    for (const Pointer& entry : m_entries) entry->WriteXml(out);
    out << L"</cs>";
}

void CConstraints::ReadXml(XmlElement element) {
    for (const XmlElement child : element.Children(L"c")) {
        const auto entry = boost::make_shared<CConstraint>();
        // The entry is read before it is added because its order decides whether it gets in: of
        // two entries with order 2 the second is dropped, and one with -1 goes behind the highest.
        entry->ReadXml(child);
        AddConstraint(entry);
    }
}

}  // namespace TevGis::Data
