// Lets a scope work in another database, and makes the earlier one the working database again at its end.
#pragma once

#include <set>
#include <string_view>

#include "host/database/database.h"

// Only Activate changes the working database.
class CDatabaseSwitch {
public:
    CDatabaseSwitch() = default;
    CDatabaseSwitch(AcDbDatabase* database, bool ownsDatabase) : m_database(database), m_ownsDatabase(ownsDatabase) {}

    // Without a database when the drawing cannot be read.
    CDatabaseSwitch(std::wstring_view path, int shareMode) { ReadDwgFile(path, shareMode); }

    CDatabaseSwitch(const CDatabaseSwitch&) = delete;
    CDatabaseSwitch& operator=(const CDatabaseSwitch&) = delete;
    virtual ~CDatabaseSwitch();

    AcDbDatabase* GetDatabase() const { return m_database; }
    void Activate();
    void RestoreWorkingDatabase();

    // An owned database is deleted with the switch, also when another has taken its place by then.
    void SetOwnsDatabase(bool ownsDatabase) { m_ownsDatabase = ownsDatabase; }
    void SetDatabase(AcDbDatabase* database, bool ownsDatabase);

    // Reads the drawing into a database that the switch owns. On failure nothing changes.
    Acad::ErrorStatus ReadDwgFile(std::wstring_view path, int shareMode);

private:
    AcDbDatabase* m_saved = acdbCurDwg();
    AcDbDatabase* m_database = nullptr;
    bool m_ownsDatabase = false;
    std::set<AcDbDatabase*> m_replaced;
};
