#include "host/database/object.h"

#include "host/database/database.h"
#include "host/database/dictionary.h"
#include "host/database/host_access.h"
#include "host/database/object_pointer.h"
#include "host/database/object_store.h"
#include "host/database/symbol_tables.h"
#include "host/database/xrecord.h"
#include "host/os/unicode.h"

namespace {

// The items, names included, of the applications that pass the test.
template <class Test>
GroupList SelectApplications(const GroupList& xdata, Test isWanted) {
    GroupList selected;
    bool wanted = false;
    for (const GroupList::Item item : xdata) {
        if (item.code == AcDb::kDxfRegAppName) wanted = isWanted(FromUtf8(item.bytes));
        if (wanted) selected.Append(item);
    }
    return selected;
}

Acad::ErrorStatus CheckXData(const resbuf* chain, const AcDbDatabase* database) {
    if (!chain || chain->restype != AcDb::kDxfRegAppName) return Acad::eInvalidInput;
    for (const resbuf* item = chain; item; item = item->rbnext) {
        if (item->restype < AcDb::kDxfXdAsciiString || item->restype > AcDb::kDxfXdInteger32)
            return Acad::eInvalidInput;
        if (item->restype != AcDb::kDxfRegAppName || !database) continue;
        if (database->symbolId<AcDbRegAppTable>(TextOf(*item)).isNull()) return Acad::eRegappIdNotFound;
    }
    return Acad::eOk;
}

bool NamesApplication(const resbuf* chain, std::wstring_view application) {
    for (const resbuf* item = chain; item; item = item->rbnext) {
        if (item->restype == AcDb::kDxfRegAppName && EqualNoCase(TextOf(*item), application)) return true;
    }
    return false;
}

bool IsNameWithoutItems(const resbuf& item) {
    return item.restype == AcDb::kDxfRegAppName && (!item.rbnext || item.rbnext->restype == AcDb::kDxfRegAppName);
}

}  // namespace

struct AcDbObject::Attachments {
    GroupList xdata;
    AcDbObjectId extensionDictionary;
};

ACRX_DEFINE_MEMBERS(AcDbObject, AcRxObject, "");

AcDbObject::AcDbObject() = default;

AcDbObject::AcDbObject(const AcDbObject& other) : AcRxObject(other) {
    if (const GroupList* xdata = other.storedXData()) Attached().xdata = *xdata;
}

AcDbObject::~AcDbObject() = default;

Acad::ErrorStatus AcDbObject::close() {
    if (m_id.isNull()) return Acad::eNoDatabase;
    if (!IsOpen()) return Acad::eNotOpenForRead;
    if (m_readers > 0) {
        --m_readers;
    } else {
        m_writer = false;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (isWriteEnabled()) return Acad::eWasOpenForWrite;
    if (!IsOpen()) return Acad::eNotOpenForRead;
    if (m_readers > 1) return Acad::eHadMultipleReaders;
    m_readers = 0;
    m_writer = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (!m_writer) return m_readers > 0 ? Acad::eWasOpenForRead : Acad::eNotOpenForWrite;
    m_writer = false;
    ++m_readers;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
    if (m_id.isNull()) return Acad::eNoDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (erasing == m_erased) return erasing ? Acad::eWasErased : Acad::eOk;
    const Acad::ErrorStatus status = subErase(erasing);
    if (status == Acad::eOk) m_erased = erasing;
    return status;
}

Acad::ErrorStatus AcDbObject::subErase(bool) {
    return Acad::eOk;
}

const GroupList* AcDbObject::storedXData() const {
    return m_attachments && !m_attachments->xdata.IsEmpty() ? &m_attachments->xdata : nullptr;
}

resbuf* AcDbObject::xData(std::wstring_view application) const {
    const GroupList* xdata = storedXData();
    if (!xdata) return nullptr;
    const auto isWanted = [&](std::wstring_view name) { return application.empty() || EqualNoCase(name, application); };
    return SelectApplications(*xdata, isWanted).ToChain().release();
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* chain) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (const Acad::ErrorStatus status = CheckXData(chain, database()); status != Acad::eOk) return status;

    GroupList xdata =
        SelectApplications(Attached().xdata, [&](std::wstring_view name) { return !NamesApplication(chain, name); });
    for (const resbuf* item = chain; item; item = item->rbnext) {
        if (!IsNameWithoutItems(*item)) xdata.Append(*item);
    }
    SetStoredXData(std::move(xdata));
    return Acad::eOk;
}

AcDbObjectId AcDbObject::extensionDictionary() const {
    if (!m_attachments || !PeekObject<AcDbDictionary>(m_attachments->extensionDictionary)) return {};
    return m_attachments->extensionDictionary;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (m_id.isNull()) return Acad::eNoDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!extensionDictionary().isNull()) return Acad::eAlreadyInDb;
    const auto dictionary = AcDbObjectPointer<AcDbDictionary>::create();
    return database()->addAcDbObject(Attached().extensionDictionary, dictionary.get(), m_id);
}

Acad::ErrorStatus AcDbObject::getBinaryData(std::wstring_view name, std::string& bytes) const {
    const auto* dictionary = PeekObject<AcDbDictionary>(extensionDictionary());
    const auto* record = dictionary ? PeekObject<AcDbXrecord>(dictionary->idAt(name)) : nullptr;
    if (!record) return Acad::eKeyNotFound;
    bytes = record->joinedBytes();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::setBinaryData(std::wstring_view name, std::string_view bytes) {
    const Acad::ErrorStatus status = createExtensionDictionary();
    if (status != Acad::eOk && status != Acad::eAlreadyInDb) return status;

    const auto record = AcDbObjectPointer<AcDbXrecord>::create();
    record->setFromBytes(bytes);
    AcDbDictionary& dictionary = *PeekObject<AcDbDictionary>(extensionDictionary());
    const HostWriteAccess access(dictionary);
    AcDbObjectId id;
    return dictionary.setAt(name, record.get(), id);
}

void AcDbObject::dxfInFields(const DxfFields&) {}

void AcDbObject::dxfOutFields(DxfOutput&) const {}

void AcDbObject::visitReferences(const IdVisitor&) {}

AcDbObject::Attachments& AcDbObject::Attached() {
    if (!m_attachments) m_attachments = std::make_unique<Attachments>();
    return *m_attachments;
}

void AcDbObject::SetStoredXData(GroupList&& xdata) {
    Attached().xdata = std::move(xdata);
}

void AcDbObject::SetExtensionDictionary(AcDbObjectId id) {
    Attached().extensionDictionary = id;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 const AcRxClass* type) {
    Acad::ErrorStatus status = ObjectStore::Lookup(object, id, openErased, type);
    if (status == Acad::eOk) status = ObjectStore::Open(*object, mode);
    if (status != Acad::eOk) object = nullptr;
    return status;
}
