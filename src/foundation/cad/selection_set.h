// Selects entities through the host's editor.
#pragma once

#include "host/database/object_id.h"
#include "host/database/resbuf.h"
#include "host/os/string_array.h"

// A filter that asks for one of the types, one of the layers, one of the blocks and extended data of the application.
// What is null or empty is not asked for, and null stands for no condition at all. The caller releases the chain.
resbuf* BuildSelectionFilter(const CStringArray* types, const CStringArray* layers, const CStringArray* blocks,
                             const wchar_t* application);

// Holds one of the editor's selection sets and frees it at the end of the scope.
class SelectionSet {
public:
    // Ids that name no entity are left out.
    explicit SelectionSet(const AcDbObjectIdArray& ids);
    // The entities of the whole drawing that pass the filter.
    explicit SelectionSet(const resbuf* filter);
    SelectionSet(const SelectionSet&) = delete;
    SelectionSet& operator=(const SelectionSet&) = delete;
    ~SelectionSet();

    const ads_name& Name() const { return m_name; }
    AcDbObjectIdArray Ids() const;

private:
    ads_name m_name = {};
};
