// The base of everything that a drawing holds, and the calls that open such objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/database/object_id.h"
#include "host/database/rx_object.h"

class DxfFields;
class DxfOutput;
class GroupList;
struct resbuf;

// A new object belongs to its creator and can be changed freely. Once added to a database it belongs to that, is open
// for write and must be closed; from then on it has any number of readers or one writer, and refuses changes with
// eNotOpenForWrite unless it is open for write.
class AcDbObject : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbObject);

    ~AcDbObject() override;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const { return m_id; }
    AcDbObjectId ownerId() const { return m_ownerId; }
    AcDbDatabase* database() const { return m_id.database(); }
    void getAcDbHandle(AcDbHandle& handle) const { handle = m_id.handle(); }

    Acad::ErrorStatus close();
    Acad::ErrorStatus upgradeOpen();    // eWasOpenForWrite when there is nothing to do
    Acad::ErrorStatus downgradeOpen();  // eWasOpenForRead when there is nothing to do
    bool isReadEnabled() const { return m_readers > 0 || m_transactions > 0 || isWriteEnabled(); }
    bool isWriteEnabled() const { return m_writer || m_hostWrites || m_id.isNull(); }

    Acad::ErrorStatus erase(bool erasing = true);
    bool isErased() const { return m_erased; }

    // A new chain with the extended data of one application, or of all for an empty name; null when there is none.
    resbuf* xData(std::wstring_view application = {}) const;

    // Replaces the data of each application that the chain names (group 1001), which must be registered. A name
    // without items removes that application's data.
    Acad::ErrorStatus setXData(const resbuf* chain);

    AcDbObjectId extensionDictionary() const;
    Acad::ErrorStatus createExtensionDictionary();  // eAlreadyInDb when there is one

    // Byte data lives in the extension dictionary, as an xrecord of that name. Missing: eKeyNotFound.
    Acad::ErrorStatus getBinaryData(std::wstring_view name, std::string& bytes) const;
    Acad::ErrorStatus setBinaryData(std::wstring_view name, std::string_view bytes);

    // ---- For the host itself.

    // The type in a DXF file; the class's, unless overridden.
    virtual std::string_view dxfName() const { return isA()->dxfName(); }

    // The class's own groups, subclass markers included; an override calls its base first. The type, handle, owner,
    // extension dictionary and extended data are read and written around them. The object is writable while it is read.
    virtual void dxfInFields(const DxfFields& fields);
    virtual void dxfOutFields(DxfOutput& out) const;

    // False for an object whose content the host does not hold; a file is written without it.
    virtual bool hasDxfForm() const { return true; }

    // Shows each id by which the object refers to another, so that a copy for another database can replace them.
    using IdVisitor = std::function<void(AcDbObjectId&)>;
    virtual void visitReferences(const IdVisitor& visit);

    // The extended data of all applications as stored; null when there is none.
    const GroupList* storedXData() const;

protected:
    AcDbObject();

    // The copy has the extended data, but no id, owner or extension dictionary.
    AcDbObject(const AcDbObject& other);

    // The body of a plain setter.
    template <class Field, class Value>
    Acad::ErrorStatus Assign(Field& field, const Value& value) {
        if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
        field = value;
        return Acad::eOk;
    }

    // Called when the object has received its id and owner; the place to fill in the database's defaults.
    virtual void onAddedToDatabase() {}

    // Called before the erased state changes; any status but eOk refuses the change.
    virtual Acad::ErrorStatus subErase(bool erasing);

private:
    friend class AcTransaction;
    friend class DxfLoader;
    friend class HostWriteAccess;
    friend class ObjectStore;

    struct Attachments;
    Attachments& Attached();
    void SetStoredXData(GroupList&& xdata);
    void SetExtensionDictionary(AcDbObjectId id);
    bool IsOpen() const { return m_readers > 0 || m_writer || m_transactions > 0; }

    AcDbObjectId m_id;
    AcDbObjectId m_ownerId;
    std::unique_ptr<Attachments> m_attachments;  // most objects have none
    uint16_t m_readers = 0;
    uint16_t m_transactions = 0;
    bool m_writer = false;
    bool m_hostWrites = false;
    bool m_erased = false;
};

// Opens an object of the given class. On failure the pointer is null and the status tells why: eNullObjectId,
// ePermanentlyErased (its database is gone), eWasErased, eNotThatKindOfClass, eWasOpenForRead or eWasOpenForWrite.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 const AcRxClass* type);

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false) {
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus status = acdbOpenObject(opened, id, mode, openErased, T::desc());
    object = static_cast<T*>(opened);
    return status;
}

inline Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                            bool openErased = false) {
    return acdbOpenObject(object, id, mode, openErased);
}

// A new chain with the object's DXF groups, led by its name (-1) and type (0); null when there is no such object.
resbuf* acdbEntGet(const ads_name name);
