#include "host/database/dictionary.h"

#include <algorithm>
#include <utility>

#include "host/database/database.h"
#include "host/database/host_access.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"
#include "host/os/format.h"

namespace {

constexpr int kDxfKey = 3;
constexpr int kDxfOwnsEntries = 280;

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, "DICTIONARY");

std::vector<AcDbDictionary::Entry> AcDbDictionary::entries() const {
    std::vector<Entry> entries;
    for (const auto& [key, id] : m_entries) {
        if (PeekObject<AcDbObject>(id)) entries.push_back({key, id});
    }
    return entries;
}

AcDbObjectId AcDbDictionary::idAt(std::wstring_view key) const {
    const auto entry = m_entries.find(key);
    return entry != m_entries.end() && PeekObject<AcDbObject>(entry->second) ? entry->second : AcDbObjectId();
}

Acad::ErrorStatus AcDbDictionary::getAt(std::wstring_view key, AcDbObjectId& id) const {
    id = idAt(key);
    return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, CString& key) const {
    const auto entry = std::ranges::find(m_entries, id, &NameIndex::value_type::second);
    if (entry == m_entries.end()) return Acad::eKeyNotFound;
    key = entry->first;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setAt(std::wstring_view key, AcDbObject* object, AcDbObjectId& id) {
    id.setNull();
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!database()) return Acad::eNoDatabase;
    if (key.empty()) return Acad::eInvalidInput;
    if (const auto status = database()->addAcDbObject(id, object, objectId()); status != Acad::eOk) return status;

    AcDbObjectId& entry = m_entries[KeyFor(key)];
    if (auto* replaced = PeekObject<AcDbObject>(std::exchange(entry, id))) {
        const HostWriteAccess access(*replaced);
        replaced->erase();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(std::wstring_view key) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!has(key)) return Acad::eKeyNotFound;
    m_entries.erase(m_entries.find(key));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
    CString key;
    const Acad::ErrorStatus status = nameAt(id, key);
    return status == Acad::eOk ? remove(key) : status;
}

bool AcDbDictionary::setName(std::wstring_view oldKey, std::wstring_view newKey) {
    const AcDbObjectId id = idAt(oldKey);
    if (!isWriteEnabled() || id.isNull() || newKey.empty()) return false;
    const CString key = KeyFor(newKey);
    if (has(key) && !EqualNoCase(key, oldKey)) return false;
    remove(oldKey);
    m_entries[key] = id;
    return true;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
    return new AcDbDictionaryIterator(entries());
}

void AcDbDictionary::dxfInFields(const DxfFields& fields) {
    const DxfGroup* key = nullptr;
    for (const DxfGroup& group : fields.Subclass("AcDbDictionary")) {
        const bool isEntry = group.code == AcDb::kDxfSoftOwnershipId || group.code == AcDb::kDxfHardOwnershipId;
        if (isEntry && key) {
            m_entries.emplace(fields.Text(*key), fields.EntryId(*this, *key, group));
            key = nullptr;
        }
        if (group.code == kDxfKey) key = &group;
    }
}

void AcDbDictionary::dxfOutFields(DxfOutput& out) const {
    const AcDbObject* owner = PeekAnyObject(ownerId());
    const bool isExtension = owner && owner->extensionDictionary() == objectId();
    out.Subclass("AcDbDictionary");
    if (isExtension) out.Int(kDxfOwnsEntries, 1);
    for (const auto& [key, id] : m_entries) {
        if (!out.Holds(id)) continue;
        out.Text(kDxfKey, key);
        out.Id(isExtension ? AcDb::kDxfHardOwnershipId : AcDb::kDxfSoftOwnershipId, id);
    }
}

Acad::ErrorStatus AcDbDictionary::subErase(bool) {
    return objectId() == database()->namedObjectsDictionaryId() ? Acad::eCannotBeErasedByCaller : Acad::eOk;
}

CString AcDbDictionary::KeyFor(std::wstring_view key) {
    if (key != L"*" && key != L"*A") return key;
    CString anonymous;
    do {
        anonymous = FormatText(L"*A%d", ++m_anonymousKeys);
    } while (has(anonymous));
    return anonymous;
}

CString DictionaryKeyOf(const AcDbObject& object) {
    CString key;
    if (const auto* dictionary = PeekObject<AcDbDictionary>(object.ownerId()))
        dictionary->nameAt(object.objectId(), key);
    return key;
}
