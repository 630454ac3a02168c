/*
 * Keeps items in an owning list in the order of adding, beside two sorted indexes of bare
 * pointers, one by id and one by name. AddItem fills all three together and Clear empties them
 * together, so the indexes point at items that the list still owns. Lookups and unique names work
 * on the indexes, while XML is written from the list.
 */
#include "data/repositories/definition_repository.h"

#include <sstream>

#include "foundation/store/shared_lookup.h"
#include "foundation/text/guid.h"
#include "foundation/text/string_lists.h"
#include "host/os/format.h"
#include "host/os/numbers.h"

namespace TevGis {
namespace {

constexpr wchar_t kNumberSeparator = L'_';
constexpr int64_t kNameNumberLimit = 65000;

struct NumberedName {
    CString base;
    int64_t nextNumber = 0;
};

// "Pipe_3" splits into "Pipe" and 4, "Pipe" into itself and 0. The test against "0" tells a real
// zero from text that _wtoi reads as 0. A bare "3" stays the base, so the base is not left empty.
NumberedName SplitOffNumber(std::wstring_view name) {
    CStringArray pieces = SplitString(name, kNumberSeparator);
    if (pieces.IsEmpty()) return {name};
    const int last = pieces.GetSize() - 1;
    const int64_t number = _wtoi(pieces[last]);
    if (number == 0 && pieces[last] != L"0") return {name};
    pieces.RemoveAt(last);
    return {pieces.IsEmpty() ? CString(name) : JoinStrings(pieces, kNumberSeparator), number + 1};
}

}  // namespace

CRepositoryItem::CRepositoryItem() : m_id(CreateGuidString()) {}

// A fresh id lets the copy join the repository of its source. The name is kept, so AddItem needs
// makeUniqueName for that.
CRepositoryItem::CRepositoryItem(const CRepositoryItem& other)
    : m_id(CreateGuidString()),
      m_name(other.m_name),
      m_value1(other.m_value1),
      m_value2(other.m_value2),
      m_value3(other.m_value3),
      m_value5(other.m_value5) {}

int CDefinitionRepository::AddItem(CRepositoryItem* item, int makeUniqueName) {
    // Ids never change, so this also refuses an item that is in the list already.
    if (!item || FindById(item->GetId())) return 0;
    if (makeUniqueName && FindByName(item->GetName())) {
        CString name;
        item->SetName(MakeUniqueName(name, item->GetName()));
    }
    // Catches a taken name that was not to be changed, and a search for a free one that ran out.
    if (FindByName(item->GetName())) return 0;
    m_items.emplace_back(item);
    m_itemsById.emplace(item->GetId(), item);
    m_itemsByName.emplace(item->GetName(), item);
    return 1;
}

// The indexes go first, so they hold no pointers to deleted items.
void CDefinitionRepository::Clear() {
    m_itemsById.clear();
    m_itemsByName.clear();
    m_items.clear();
}

CRepositoryItem* CDefinitionRepository::FindById(std::wstring_view id) const {
    return FindShared(m_itemsById, id);
}

CRepositoryItem* CDefinitionRepository::FindByName(std::wstring_view name) const {
    return FindShared(m_itemsByName, name);
}

std::vector<CRepositoryItem*> CDefinitionRepository::GetItems() const {
    std::vector<CRepositoryItem*> items;
    for (const auto& [name, item] : m_itemsByName) items.push_back(item);
    return items;
}

// The name is split before out is emptied, so it may view out's own text. With "Pipe_0" taken,
// "Pipe" gives "Pipe_1".
CString& CDefinitionRepository::MakeUniqueName(CString& out, std::wstring_view name) const {
    const auto [base, firstNumber] = SplitOffNumber(name);
    out.Empty();
    for (int64_t number = firstNumber; number < kNameNumberLimit; ++number) {
        out = FormatText(L"%s_%d", base, number);
        if (!FindByName(out)) break;
    }
    return out;
}

// The content goes in as it stands, so it must be XML already.
CString& CDefinitionRepository::WrapXml(CString& out, std::wstring_view content) const {
    return out = FormatText(LR"(<%s exploded="%d" version="%d">%s</%s>)", m_elementName, m_exploded, m_version, content,
                            m_elementName);
}

CString& CDefinitionRepository::ToXml(CString& out) const {
    std::wostringstream items;
    for (const auto& item : m_items) item->WriteXml(items);
    return WrapXml(out, items.view());
}

}  // namespace TevGis
