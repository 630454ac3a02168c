#include "host/database/transaction.h"

#include "host/database/host_access.h"

AcTransaction::~AcTransaction() {
    for (auto hold = m_holds.rbegin(); hold != m_holds.rend(); ++hold) {
        if (AcDbObject* object = PeekAnyObject(hold->id)) {
            --object->m_transactions;
            object->m_hostWrites = hold->wasWritable;
        }
    }
}

Acad::ErrorStatus AcTransaction::getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    // Opening and closing at once finds the conflicts with those who have the object open.
    const Acad::ErrorStatus status = acdbOpenAcDbObject(object, id, mode, openErased);
    if (status != Acad::eOk) return status;
    object->close();

    m_holds.push_back({id, object->m_hostWrites});
    ++object->m_transactions;
    object->m_hostWrites |= mode == AcDb::kForWrite;
    return Acad::eOk;
}

AcTransaction* AcDbTransactionManager::startTransaction() {
    return m_transactions.emplace_back(std::make_unique<AcTransaction>()).get();
}

Acad::ErrorStatus AcDbTransactionManager::endTransaction() {
    if (m_transactions.empty()) return Acad::eNoActiveTransactions;
    m_transactions.pop_back();
    return Acad::eOk;
}
