// Builds a database from the records of a DXF file.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "host/database/object.h"
#include "host/dxf/dxf_encoding.h"
#include "host/dxf/dxf_scanner.h"

class AcDbBlockTableRecord;
class AcDbDictionary;
class AcDbEntity;
class ObjectStore;

// The database starts with the records that every drawing has; the file's records fill those in and add to them.
class DxfLoader {
public:
    DxfLoader(std::string_view bytes, AcDbDatabase& database);

    // What the drawing lost of the file, as ReadDxf tells it.
    std::vector<CString> Load();

    // What the fields of an object need of the file as a whole.
    const DxfEncoding& Encoding() const { return m_encoding; }
    AcDbObjectId IdOf(AcDbHandle handle);
    AcDbObjectId RecordNamedBy(const AcRxClass* tableClass, const DxfGroup& name);
    AcDbObjectId EntryIdOf(const AcDbDictionary& dictionary, const DxfGroup& key, const DxfGroup& pointer);

private:
    // The groups that all objects share.
    struct Frame {
        AcDbHandle handle;
        AcDbHandle owner;
        AcDbHandle extensionDictionary;
        GroupList xdata;
    };

    // An entry as the file gives it, kept until the read ends, when it is known whether it names an object.
    struct DictionaryEntry {
        const AcDbDictionary* dictionary;
        DxfGroup key;
        DxfGroup pointer;
        AcDbObjectId id;
    };

    void LoadSection();
    void LoadHeader();
    void LoadTableEntry();
    void LoadBlockEntry();
    void LoadSpaceEntity();
    void LoadEntity(AcDbBlockTableRecord& block);
    void LoadObject();

    DxfFields Fields() { return {m_record.groups, *this}; }
    Frame TakeFrame();
    GroupList TakeXData();
    void Attach(AcDbObject& object, Frame& frame);
    AcDbObjectId Add(std::unique_ptr<AcDbObject> object, Frame& frame, AcDbObjectId ownerId);
    void PassOver(AcDbHandle handle);
    std::vector<CString> EntriesThatNameNothing();
    CString DescribeEntry(const DictionaryEntry& entry);

    DxfScanner m_scanner;
    DxfRecord m_record;
    DxfEncoding m_encoding;
    AcDbDatabase& m_database;
    ObjectStore& m_store;

    // Names as the file spells them, since nearly every entity repeats one.
    std::map<std::pair<const AcRxClass*, std::string_view>, AcDbObjectId> m_recordsByName;
    DxfGroup m_currentLayerName{};
    AcDbBlockTableRecord* m_modelSpace = nullptr;
    AcDbBlockTableRecord* m_paperSpace = nullptr;
    AcDbBlockTableRecord* m_block = nullptr;  // between BLOCK and ENDBLK
    AcDbEntity* m_lastEntity = nullptr;       // the owner of attributes and vertices that follow
    std::vector<DictionaryEntry> m_dictionaryEntries;
    std::set<AcDbHandle> m_passedOver;  // objects of the file that the drawing does not model
};
