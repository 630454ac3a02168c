#include "foundation/cad/document_lock.h"

namespace {

LockRequests requests;
LockRequests interactionRequests;

}  // namespace

void LockDocument() {
    requests.Request();
}

void UnlockDocument() {
    requests.Release();
}

void Interaction::LockDocument() {
    interactionRequests.Request();
}

void Interaction::UnlockDocument() {
    interactionRequests.Release();
}
