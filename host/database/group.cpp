#include "host/database/group.h"

#include "host/database/dictionary.h"
#include "host/database/entity.h"
#include "host/database/host_access.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"

namespace {

constexpr int kDxfIsAnonymous = 70;
constexpr int kDxfIsSelectable = 71;
constexpr int kDxfDescription = 300;

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbGroup, AcDbObject, "GROUP");

CString AcDbGroup::name() const {
    return DictionaryKeyOf(*this);
}

Acad::ErrorStatus AcDbGroup::setAnonymous() {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (isAnonymous()) return Acad::eOk;
    auto* dictionary = PeekObject<AcDbDictionary>(ownerId());
    if (!dictionary) return Acad::eNoDatabase;
    const HostWriteAccess access(*dictionary);
    return dictionary->setName(name(), L"*") ? Acad::eOk : Acad::eKeyNotFound;
}

bool AcDbGroup::isAnonymous() const {
    return name().View().starts_with(L'*');
}

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    Acad::ErrorStatus status = Acad::eOk;
    for (const AcDbObjectId id : ids) {
        if (!PeekObject<AcDbEntity>(id)) {
            status = Acad::eInvalidInput;
        } else if (m_members.contains(id)) {
            status = Acad::eAlreadyInGroup;
        } else {
            m_members.append(id);
        }
    }
    return status;
}

int AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
    const int countBefore = ids.length();
    for (const AcDbObjectId id : m_members) {
        if (PeekObject<AcDbEntity>(id)) ids.append(id);
    }
    return ids.length() - countBefore;
}

void AcDbGroup::dxfInFields(const DxfFields& fields) {
    const DxfFields own = fields.Subclass("AcDbGroup");
    m_description = own.Text(kDxfDescription);
    m_selectable = own.Int(kDxfIsSelectable, 1) != 0;
    for (const DxfGroup& group : own) {
        if (group.code == AcDb::kDxfHardPointerId) m_members.append(own.Id(group));
    }
}

void AcDbGroup::dxfOutFields(DxfOutput& out) const {
    out.Subclass("AcDbGroup");
    out.Text(kDxfDescription, m_description);
    out.Int(kDxfIsAnonymous, isAnonymous());
    out.Int(kDxfIsSelectable, m_selectable);
    for (const AcDbObjectId id : m_members) {
        if (out.Holds(id)) out.Id(AcDb::kDxfHardPointerId, id);
    }
}
