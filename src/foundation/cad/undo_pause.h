// Keeps a write to the drawing out of the user's undo history.
#pragma once

#include "host/database/database.h"

// Afterwards the working database records again, even if it did not before.
class UndoPause {
public:
    UndoPause() {
        if (m_database) m_database->disableUndoRecording(true);
    }
    UndoPause(const UndoPause&) = delete;
    UndoPause& operator=(const UndoPause&) = delete;
    ~UndoPause() {
        if (m_database) m_database->disableUndoRecording(false);
    }

private:
    AcDbDatabase* m_database = acdbHostApplicationServices()->workingDatabase();
};
