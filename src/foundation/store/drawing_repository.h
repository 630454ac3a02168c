// XML fragments by key, kept inside a drawing. TevGis::CApplicationRepository is its counterpart in a file.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/database/object_id.h"
#include "host/os/string_array.h"

// Belongs to the database that was the working one at its construction. Changes stay in memory until Save.
class CApplicationRepository {
public:
    CApplicationRepository();

    // The working database's repository: loaded on the first request, and shared until Remove.
    static boost::shared_ptr<CApplicationRepository> GetForWorkingDatabase();
    static void Remove();

    // In ordinal order; answers the count.
    int GetKeys(CStringArray& keys) const;
    // Empty for an unknown key.
    CString& GetValue(CString& value, std::wstring_view key) const;
    // Keeps only what follows the value's XML declaration. Always true.
    bool SetValue(const CString& key, const CString& value);

    CString& WriteXml(CString& xml) const;

    // 0, with no entries left, when the stored text is not well-formed.
    // Both fail and change nothing while another database is the working one.
    int Load();
    // Fails and leaves what was stored when the text would not read back as these entries.
    bool Save() const;

private:
    AcDbObjectId m_drawing;
    std::map<CString, CString, std::less<>> m_entries;
};
