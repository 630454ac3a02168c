#include "foundation/cad/document_lock.h"

#include <utility>

#include "host/editor/document.h"

namespace {

// Counts the open requests, whether or not the host granted the lock.
uint32_t openRequests = 0;
AcApDocument* lockedDocument = nullptr;

}  // namespace

void LockDocument() {
    if (openRequests++ > 0) return;
    lockedDocument = acDocManagerPtr()->curDocument();
    acDocManagerPtr()->lockDocument(lockedDocument, AcAp::kWrite);
}

void UnlockDocument() {
    if (openRequests == 0 || --openRequests > 0) return;
    acDocManagerPtr()->unlockDocument(std::exchange(lockedDocument, nullptr));
}
