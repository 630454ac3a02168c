// The description of one kind of catalog: where it is kept, and the hooks that serve it.
#pragma once

#include <utility>

#include <boost/shared_ptr.hpp>

#include "host/os/cstring.h"
#include "kestil/export.h"

namespace TevGis::Data {

class CCatalogItemImportUtility;
class ICatalogItemFactory;

using ImportUtilityPtr = boost::shared_ptr<CCatalogItemImportUtility>;
using ItemFactoryPtr = boost::shared_ptr<ICatalogItemFactory>;

class KESTIL_API CCatalogMetadata {
public:
    CCatalogMetadata() = default;
    CCatalogMetadata(const CString& reference, const CString& libraryFile, const CString& dictionaryName,
                     const CString& entryName, const CString& displayName, const CString& typeKey, int option4,
                     int option5, int option1, int storedInDrawing, ImportUtilityPtr importUtility, int option2,
                     int option3);
    // A copy does not take over the item factory.
    CCatalogMetadata(const CCatalogMetadata& other) : m_kind(other.m_kind) {}
    CCatalogMetadata& operator=(const CCatalogMetadata& other);
    virtual ~CCatalogMetadata();

    const CString& GetReference() const { return m_kind.reference; }
    const CString& GetDisplayName() const { return m_kind.displayName; }
    // The key of the property that names an item's type.
    const CString& GetTypeKey() const { return m_kind.typeKey; }

    // A relative path starts from the current folder.
    const CString& GetLibraryFile() const { return m_kind.libraryFile; }
    const CString& GetDictionaryName() const { return m_kind.dictionaryName; }
    const CString& GetEntryName() const { return m_kind.entryName; }
    // A kind that is not stored in the drawing has only its library catalog.
    int IsStoredInDrawing() const { return m_kind.storedInDrawing; }
    void SetStoredInDrawing(int stored) { m_kind.storedInDrawing = stored; }

    ItemFactoryPtr GetItemFactory() const { return m_itemFactory; }
    void SetItemFactory(ItemFactoryPtr factory) { m_itemFactory = std::move(factory); }
    ImportUtilityPtr GetImportUtility() const { return m_kind.importUtility; }

    // The options are kept for the editors of other modules and mean nothing here.
    int GetOption1() const { return m_kind.option1; }
    void SetOption1(int value) { m_kind.option1 = value; }
    int GetOption2() const { return m_kind.option2; }
    void SetOption2(int value) { m_kind.option2 = value; }
    int GetOption3() const { return m_kind.option3; }
    void SetOption3(int value) { m_kind.option3 = value; }
    int GetOption4() const { return m_kind.option4; }
    void SetOption4(int value) { m_kind.option4 = value; }
    int GetOption5() const { return m_kind.option5; }
    void SetOption5(int value) { m_kind.option5 = value; }

private:
    struct Kind {
        CString reference;
        CString libraryFile;
        CString dictionaryName;
        CString entryName;
        CString displayName;
        CString typeKey;
        int storedInDrawing = 1;
        ImportUtilityPtr importUtility;
        int option1 = 0;
        int option2 = 0;
        int option3 = 0;
        int option4 = 0;
        int option5 = 0;
    };

    Kind m_kind;
    ItemFactoryPtr m_itemFactory;
};

using CatalogMetadataPtr = boost::shared_ptr<CCatalogMetadata>;

}  // namespace TevGis::Data
