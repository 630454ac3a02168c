#include "foundation/cad/database_switch.h"

#include <memory>

CDatabaseSwitch::~CDatabaseSwitch() {
    RestoreWorkingDatabase();
    SetDatabase(nullptr, false);
    for (const AcDbDatabase* database : m_replaced) delete database;
}

void CDatabaseSwitch::Activate() {
    if (m_database) acdbHostApplicationServices()->setWorkingDatabase(m_database);
}

void CDatabaseSwitch::RestoreWorkingDatabase() {
    if (m_saved) acdbHostApplicationServices()->setWorkingDatabase(m_saved);
}

void CDatabaseSwitch::SetDatabase(AcDbDatabase* database, bool ownsDatabase) {
    if (m_ownsDatabase) m_replaced.insert(m_database);
    m_replaced.erase(database);
    m_database = database;
    m_ownsDatabase = ownsDatabase;
}

Acad::ErrorStatus CDatabaseSwitch::ReadDwgFile(std::wstring_view path, int shareMode) {
    auto database = std::make_unique<AcDbDatabase>(false, false);
    const Acad::ErrorStatus status = database->readDwgFile(path, shareMode);
    if (status == Acad::eOk) SetDatabase(database.release(), true);
    return status;
}
