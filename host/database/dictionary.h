// An object that owns other objects under keys; keys ignore case and are walked in alphabetical order.
#pragma once

#include <vector>

#include "host/database/name_index.h"
#include "host/database/object.h"

class AcDbDictionaryIterator;

// An erased entry counts as missing.
class AcDbDictionary : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary);

    struct Entry {
        CString key;
        AcDbObjectId id;
    };

    AcDbDictionary() = default;
    AcDbDictionary(const AcDbDictionary&) = delete;

    bool has(std::wstring_view key) const { return !idAt(key).isNull(); }
    int numEntries() const { return static_cast<int>(entries().size()); }
    std::vector<Entry> entries() const;

    // A missing key gives the null id, or eKeyNotFound.
    AcDbObjectId idAt(std::wstring_view key) const;
    Acad::ErrorStatus getAt(std::wstring_view key, AcDbObjectId& id) const;
    Acad::ErrorStatus nameAt(AcDbObjectId id, CString& key) const;

    template <class T>
    Acad::ErrorStatus getAt(std::wstring_view key, T*& object, AcDb::OpenMode mode = AcDb::kForRead) const {
        object = nullptr;
        const AcDbObjectId id = idAt(key);
        return id.isNull() ? Acad::eKeyNotFound : acdbOpenObject(object, id, mode);
    }

    // Adds a new object, which stays open for write, and erases the one that the key held. The dictionary must be in a
    // database. The key "*" (or "*A") stands for the next free anonymous key, "*A1", "*A2" ...
    Acad::ErrorStatus setAt(std::wstring_view key, AcDbObject* object, AcDbObjectId& id);

    // Takes the entry out; its object is not erased.
    Acad::ErrorStatus remove(std::wstring_view key);
    Acad::ErrorStatus remove(AcDbObjectId id);

    // False when the old key is missing or the new one is taken. The new key may be "*".
    bool setName(std::wstring_view oldKey, std::wstring_view newKey);

    // The caller deletes it.
    AcDbDictionaryIterator* newIterator() const;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

protected:
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    CString KeyFor(std::wstring_view key);

    NameIndex m_entries;
    int m_anonymousKeys = 0;
};

class AcDbDictionaryIterator {
public:
    explicit AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries) : m_entries(std::move(entries)) {}

    bool done() const { return m_position >= m_entries.size(); }
    bool next() { return ++m_position < m_entries.size(); }

    CString name() const { return done() ? CString() : m_entries[m_position].key; }
    AcDbObjectId objectId() const { return done() ? AcDbObjectId() : m_entries[m_position].id; }

    template <class T>
    Acad::ErrorStatus getObject(T*& object, AcDb::OpenMode mode) const {
        return acdbOpenObject(object, objectId(), mode);
    }

private:
    std::vector<AcDbDictionary::Entry> m_entries;
    size_t m_position = 0;
};

// The key under which an object's owner holds it; empty when that is no dictionary.
CString DictionaryKeyOf(const AcDbObject& object);
