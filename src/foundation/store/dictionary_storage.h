// The one way to the data that the module keeps in a drawing: entries of sub-dictionaries of the named objects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/database/dictionary.h"
#include "host/database/object_pointer.h"
#include "host/database/resbuf.h"
#include "host/os/string_array.h"

class AcTransaction;

// A local that holds the working database's named-object dictionary open. Writing through a store that is not open for
// write answers eNotOpenForWrite; every operation of a store whose open failed fails.
class CDictionaryStorage {
public:
    explicit CDictionaryStorage(AcDb::OpenMode mode);
    CDictionaryStorage(AcTransaction* transaction, AcDb::OpenMode mode);
    CDictionaryStorage(const CDictionaryStorage&) = delete;
    CDictionaryStorage& operator=(const CDictionaryStorage&) = delete;
    ~CDictionaryStorage() { Close(); }

    void Close();

    // Prefers the compressed form, and raises when that is damaged. False for a missing entry or one without data.
    bool ReadText(std::wstring_view dictionary, std::wstring_view key, CString& text);
    // The same text piece by piece, for one too large to hold at once. The mark of an entry without data comes as it
    // is. The pieces come as they are stored, which saves a copy of each: those of a plain record as its UTF-8 bytes,
    // those of the compressed form as bytes in the ANSI code page, and any other as text.
    void ReadTextPieces(std::wstring_view dictionary, std::wstring_view key,
                        const std::function<void(std::wstring_view)>& take,
                        const std::function<void(std::string_view)>& takeUtf8,
                        const std::function<void(std::string_view)>& takeAnsi);

    // Both also void the key's compressed form, which would otherwise still be read.
    Acad::ErrorStatus WriteText(std::wstring_view dictionary, std::wstring_view key, std::wstring_view text);
    Acad::ErrorStatus RemoveEntry(std::wstring_view dictionary, std::wstring_view key);

    Acad::ErrorStatus RemoveSubDictionary(std::wstring_view dictionary);
    bool RenameEntry(std::wstring_view dictionary, std::wstring_view oldKey, std::wstring_view newKey);

    // Each answers the count.
    int GetKeys(CStringArray& keys);
    int GetIds(AcDbObjectIdArray& ids);
    int GetSubKeys(std::wstring_view dictionary, CStringArray& keys);
    int GetSubIds(std::wstring_view dictionary, AcDbObjectIdArray& ids);

    // The first item of an entry. True whenever there is one; an item that cannot be converted leaves the value.
    bool GetInt(std::wstring_view dictionary, std::wstring_view key, int& value, bool bySubstring = false);
    bool GetLong(std::wstring_view dictionary, std::wstring_view key, int32_t& value, bool bySubstring = false);
    bool GetDouble(std::wstring_view dictionary, std::wstring_view key, double& value, bool bySubstring = false);
    bool GetValueText(std::wstring_view dictionary, std::wstring_view key, CString& value, bool bySubstring = false);
    bool GetPoint(std::wstring_view dictionary, std::wstring_view key, AcGePoint3d& value, bool bySubstring = false);

    // The caller releases the chain.
    bool GetChain(std::wstring_view dictionary, std::wstring_view key, resbuf*& chain, bool bySubstring = false);
    bool GetBinaryData(std::wstring_view dictionary, std::wstring_view name, std::string& data, int32_t& size);

    // Each stores a chain of one item with SetXrecord; eInvalidInput when the type cannot hold the value.
    Acad::ErrorStatus SetValue(std::wstring_view dictionary, std::wstring_view key, std::wstring_view value,
                               bool merge = false, bool appendAfter = true, int type = RTSTR);
    Acad::ErrorStatus SetPoint(std::wstring_view dictionary, std::wstring_view key, const AcGePoint3d& value,
                               bool merge = false, bool appendAfter = true, int type = RT3DPOINT);
    Acad::ErrorStatus SetInt(std::wstring_view dictionary, std::wstring_view key, int32_t value, bool merge = false,
                             bool appendAfter = true, int type = RTLONG);
    Acad::ErrorStatus SetDouble(std::wstring_view dictionary, std::wstring_view key, double value, bool merge = false,
                                bool appendAfter = true, int type = RTREAL);

    // Replaces the entry or, with `merge`, puts the items behind (or before) those it has.
    Acad::ErrorStatus SetXrecord(std::wstring_view dictionary, std::wstring_view key, const resbuf* chain,
                                 bool merge = false, bool appendAfter = true);

    // Opens the entry of that key, or the first whose key contains the text; eNotOpenForRead when none does.
    Acad::ErrorStatus FindEntry(const AcDbDictionary* dictionary, std::wstring_view text, bool bySubstring,
                                AcDbObject*& entry);

    // A new chain with the group codes that an xrecord takes; the caller releases it.
    static resbuf* CopyChain(const resbuf* chain);

    // A caller that upgrades the dictionary itself sets the mode to match.
    AcDbDictionary* m_dictionary = nullptr;
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDb::OpenMode m_openMode = AcDb::kForRead;

private:
    bool CanRead() const { return m_dictionary && (m_openMode == AcDb::kForRead || m_openMode == AcDb::kForWrite); }
    bool CheckWritable();
    AcDbObjectPointer<AcDbDictionary> OpenSubDictionary(std::wstring_view name, AcDb::OpenMode mode);
    AcDbObjectPointer<AcDbDictionary> OpenOrCreateSubDictionary(std::wstring_view name);
    AcDbObjectPointer<AcDbObject> OpenEntry(std::wstring_view dictionary, std::wstring_view key, bool bySubstring);
    ResbufChain ReadXrecord(std::wstring_view dictionary, std::wstring_view key, bool bySubstring);
    Acad::ErrorStatus StoreItem(std::wstring_view dictionary, std::wstring_view key, const ResbufChain& item,
                                bool merge, bool appendAfter);
    Acad::ErrorStatus StoreXrecord(AcDbDictionary& dictionary, std::wstring_view key, const ResbufChain& items);
};
