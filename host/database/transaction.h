// Transactions: objects opened through one stay available until it ends, and need no closing.
#pragma once

#include <memory>
#include <vector>

#include "host/database/object.h"

class AcTransaction {
public:
    AcTransaction() = default;
    AcTransaction(const AcTransaction&) = delete;
    AcTransaction& operator=(const AcTransaction&) = delete;
    ~AcTransaction();

    // Fails as acdbOpenObject does. Closing the object is harmless.
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);

private:
    struct Hold {
        AcDbObjectId id;
        bool wasWritable;
    };

    std::vector<Hold> m_holds;
};

// Transactions nest. The host keeps no undo history, so one cannot be aborted.
class AcDbTransactionManager {
public:
    AcTransaction* startTransaction();
    Acad::ErrorStatus endTransaction();

private:
    std::vector<std::unique_ptr<AcTransaction>> m_transactions;
};
