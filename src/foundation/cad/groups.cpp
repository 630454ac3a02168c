#include "foundation/cad/groups.h"

#include "host/database/database.h"
#include "host/database/dictionary.h"
#include "host/database/group.h"
#include "host/database/object_pointer.h"

namespace {

using GroupPointer = AcDbObjectPointer<AcDbGroup>;

GroupPointer OpenOrAddGroup(std::wstring_view name, const CString& description) {
    const AcDbDatabase* database = acdbCurDwg();
    AcDbObjectPointer<AcDbDictionary> groups;
    if (!database || database->getGroupDictionary(groups.receive(), AcDb::kForWrite) != Acad::eOk) return {};
    if (groups->has(name)) return GroupPointer(groups->idAt(name), AcDb::kForWrite);

    auto group = GroupPointer::create(description, true);
    AcDbObjectId id;
    if (groups->setAt(name, group.get(), id) != Acad::eOk) return {};
    return group;
}

}  // namespace

AcDbObjectId CreateGroup(AcDbObjectId& id, std::wstring_view name, const CString& description,
                         const AcDbObjectIdArray& ids, bool anonymous) {
    const GroupPointer group = OpenOrAddGroup(name, description);
    if (!group) return id = AcDbObjectId::kNull;
    group->append(ids);
    if (anonymous) group->setAnonymous();
    return id = group->objectId();
}
