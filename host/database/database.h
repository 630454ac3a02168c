// A drawing in memory, and the choice of the working database, which calls without a database argument use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/database/object.h"
#include "host/geometry/point.h"

class AcDbBlockTable;
class AcDbDictionary;
class AcDbDimStyleTable;
class AcDbIdMapping;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbRegAppTable;
class AcDbTextStyleTable;
class AcDbTransactionManager;
class ObjectStore;

class AcDbDatabase {
public:
    static constexpr int kShareDenyWrite = 0x20;

    // Without the default drawing the database is empty, and good only for readDwgFile.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;
    ~AcDbDatabase();

    // Replaces the content by that of a text DXF file, whatever its name; NAME.dxf stands in for a NAME.dwg that is
    // missing or is a real DWG. On failure nothing changes. The file is read at once, so the other arguments are moot.
    Acad::ErrorStatus readDwgFile(std::wstring_view path, int shareMode = kShareDenyWrite,
                                  bool allowCodePageConversion = false, const wchar_t* password = nullptr);

    // Why the last read failed, as one line for the user.
    const CString& readError() const { return m_readError; }
    // What the last read left out of the drawing, such as dictionary entries that name no object: a line for the user
    // each, the first few of them and then how many more.
    const std::vector<CString>& readWarnings() const { return m_readWarnings; }

    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;
    Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;
    Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;

    // The table of the pointer's class.
    template <class Table>
    Acad::ErrorStatus getSymbolTable(Table*& table, AcDb::OpenMode mode = AcDb::kForRead) const {
        return acdbOpenObject(table, symbolTableId(Table::desc()), mode);
    }
    AcDbObjectId symbolTableId(const AcRxClass* tableClass) const;

    // The record of that name, whoever has the table open; null when there is none.
    template <class Table>
    AcDbObjectId symbolId(std::wstring_view name) const {
        return SymbolId(Table::desc(), name);
    }

    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary,
                                                AcDb::OpenMode mode = AcDb::kForRead) const;
    Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode = AcDb::kForRead) const;
    Acad::ErrorStatus getTableStyleDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode = AcDb::kForRead) const;
    AcDbObjectId namedObjectsDictionaryId() const { return m_header.namedObjects; }
    AcDbObjectId groupDictionaryId() const;
    AcDbObjectId tableStyleDictionaryId() const;
    AcDbObjectId modelSpaceId() const;
    AcDbObjectId paperSpaceId() const;
    AcDbObjectId byLayerLinetype() const { return m_header.byLayerLinetype; }

    // A handle of no object gives the null id and eUnknownHandle, unless an id is to be created for it.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                      uint32_t xrefId = 0);

    // Takes over a new object and leaves it open for write. Containers call this; it enters the object in none.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object, AcDbObjectId ownerId = {});

    // The current layer, text style and dimension style, and the point by which the drawing is inserted as a block.
    AcDbObjectId clayer() const { return m_header.currentLayer; }
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId textstyle() const;
    AcDbObjectId dimstyle() const;
    AcGePoint3d insbase() const { return m_header.insertionBase; }
    void setInsbase(const AcGePoint3d& point) { m_header.insertionBase = point; }

    // The host keeps no undo history; it counts the objects added while recording is on.
    void disableUndoRecording(bool disable) { m_undoRecording = !disable; }
    bool undoRecording() const { return m_undoRecording; }
    size_t undoRecordCount() const { return m_undoRecordCount; }

    AcDbTransactionManager* transactionManager() const { return m_transactions.get(); }

    // Defines a block from the model space of another database, or from one of its blocks.
    Acad::ErrorStatus insert(AcDbObjectId& blockId, std::wstring_view blockName, AcDbDatabase* source,
                             bool preserveSourceDatabase = true);
    Acad::ErrorStatus insert(AcDbObjectId& blockId, std::wstring_view sourceBlockName, std::wstring_view blockName,
                             AcDbDatabase* source, bool preserveSourceDatabase = true);

    // Copies entities of this database, with what they own, into a block record.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId, AcDbIdMapping& mapping);

    // The objects that somebody has not closed.
    std::vector<AcDbObjectId> openObjects() const;

private:
    friend class DxfLoader;
    friend class DxfSaver;

    struct Header {
        std::vector<AcDbObjectId> tables;
        AcDbObjectId namedObjects;
        AcDbObjectId currentLayer;
        AcDbObjectId byLayerLinetype;
        AcGePoint3d insertionBase;
        std::map<std::string, int> passedOver;  // how many objects of each unknown type the file held
    };

    template <class Table>
    void AddTable(std::initializer_list<std::wstring_view> recordNames);
    void AddDefaultTables();
    void AddMissingDictionaries();
    AcDbObjectId NamedObjectId(std::wstring_view key) const;
    AcDbObjectId SymbolId(const AcRxClass* tableClass, std::wstring_view name) const;

    std::unique_ptr<ObjectStore> m_store;
    std::unique_ptr<AcDbTransactionManager> m_transactions;
    Header m_header;
    CString m_readError;
    std::vector<CString> m_readWarnings;
    size_t m_undoRecordCount = 0;
    bool m_undoRecording = true;
};

class AcDbHostApplicationServices {
public:
    // The current document's, unless another was set since; null without a document.
    AcDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(AcDbDatabase* database) { m_workingDatabase = database; }

private:
    AcDbDatabase* m_workingDatabase = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();

inline AcDbDatabase* acdbCurDwg() {
    return acdbHostApplicationServices()->workingDatabase();
}
