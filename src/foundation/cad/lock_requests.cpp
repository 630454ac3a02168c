#include "foundation/cad/lock_requests.h"

#include <utility>

#include "host/editor/document.h"

void LockRequests::Request() {
    if (m_open++ > 0) return;
    m_lockedDocument = acDocManagerPtr()->curDocument();
    acDocManagerPtr()->lockDocument(m_lockedDocument, AcAp::kWrite);
}

void LockRequests::Release() {
    if (m_open == 0 || --m_open > 0) return;
    acDocManagerPtr()->unlockDocument(std::exchange(m_lockedDocument, nullptr));
}
