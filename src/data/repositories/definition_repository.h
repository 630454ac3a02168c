// The bases of named collections whose items have unique names and write themselves as XML.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "host/os/cstring.h"

namespace TevGis {

class CRepositoryItem {
public:
    CRepositoryItem();
    // The copy has an id of its own, and 0 as its fourth number.
    CRepositoryItem(const CRepositoryItem& other);
    CRepositoryItem& operator=(const CRepositoryItem&) = delete;
    virtual ~CRepositoryItem() = default;

    virtual void WriteXml(std::wostream& out) const = 0;

    CString GetId() const { return m_id; }
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    // Five numbers whose meaning is up to each kind of item.
    int GetValue1() const { return m_value1; }
    void SetValue1(int value) { m_value1 = value; }
    int GetValue2() const { return m_value2; }
    void SetValue2(int value) { m_value2 = value; }
    int GetValue3() const { return m_value3; }
    void SetValue3(int value) { m_value3 = value; }
    int GetValue4() const { return m_value4; }
    void SetValue4(int value) { m_value4 = value; }
    int GetValue5() const { return m_value5; }
    void SetValue5(int value) { m_value5 = value; }

private:
    CString m_id;
    CString m_name;
    int m_value1 = 0;
    int m_value2 = -1;
    int m_value3 = -1;
    int m_value4 = 0;
    int m_value5 = 0;
};

class CDefinitionRepository {
public:
    using ItemList = std::vector<std::unique_ptr<CRepositoryItem>>;

    virtual ~CDefinitionRepository() = default;

    // Where the collection is kept is up to each repository.
    virtual int Load() = 0;
    virtual int Save() = 0;

    CString GetName() const { return m_name; }
    int GetExploded() const { return m_exploded; }
    void SetExploded(int exploded) { m_exploded = exploded; }

    // 1 when the repository has taken the item over; 0 when its id or name is taken, and it stays the caller's.
    int AddItem(CRepositoryItem* item, int makeUniqueName);
    // Deletes the items; the named values stay.
    void Clear();

    CRepositoryItem* FindById(std::wstring_view id) const;
    // By the name that the item had when it was added.
    CRepositoryItem* FindByName(std::wstring_view name) const;
    // In name order.
    std::vector<CRepositoryItem*> GetItems() const;
    // In the order of their adding.
    const ItemList& GetItemList() const { return m_items; }

    // The name with the next free number behind an underscore: "Pipe" gives "Pipe_0", "Pipe_3" gives "Pipe_4".
    CString& MakeUniqueName(CString& out, std::wstring_view name) const;

    // A key that is already there keeps its value.
    void SetNamedValue(const CString& key, int value) { m_namedValues.try_emplace(key, value); }

    // The repository's element around a given content, or around its items.
    CString& WrapXml(CString& out, std::wstring_view content) const;
    CString& ToXml(CString& out) const;

protected:
    CString m_name;
    CString m_elementName = L"unknown";
    int m_version = 0;
    std::map<CString, int, std::less<>> m_namedValues;

private:
    using ItemIndex = std::map<CString, CRepositoryItem*, std::less<>>;

    int m_exploded = 0;
    ItemList m_items;
    ItemIndex m_itemsById;
    ItemIndex m_itemsByName;
};

// Makes one kind of repository and its items, which the caller then owns.
class CRepositoryFactory {
public:
    virtual ~CRepositoryFactory() = default;

    virtual CDefinitionRepository* CreateRepository() = 0;
    virtual CRepositoryItem* CreateItem() = 0;
    virtual CRepositoryItem* CreateDefaultItem() { return nullptr; }
    virtual CRepositoryItem* CopyItem(const CRepositoryItem&) { return nullptr; }
    virtual CString GetRepositoryName() const = 0;
};

}  // namespace TevGis
