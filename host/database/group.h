// A named set of entities, kept in the group dictionary.
#pragma once

#include <vector>

#include "host/database/object.h"
#include "host/os/cstring.h"

class AcDbGroup : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbGroup);

    explicit AcDbGroup(std::wstring_view description = {}, bool selectable = true)
        : m_description(description), m_selectable(selectable) {}

    // Its key in the dictionary.
    CString name() const;
    const CString& description() const { return m_description; }
    bool isSelectable() const { return m_selectable; }

    // Exchanges the name for a numbered one that starts with "*", which leaves the old name free.
    Acad::ErrorStatus setAnonymous();
    bool isAnonymous() const;

    // Adds the ids that name an entity and are not members yet. The status tells of the last one that was not added.
    Acad::ErrorStatus append(const AcDbObjectIdArray& ids);

    // Appends the members that are not erased, and answers their number.
    int allEntityIds(AcDbObjectIdArray& ids) const;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    CString m_description;
    AcDbObjectIdArray m_members;
    bool m_selectable;
};
