// The write lock on the current document, which code takes around its work on the drawing.
#pragma once

#include "foundation/cad/lock_requests.h"

// Requests nest, and only the outermost reaches the host. The last release unlocks the document that was locked, even
// if another is current by then; a release without a request does nothing.
void LockDocument();
void UnlockDocument();
using CDocumentLock = ScopedLockRequest<LockDocument, UnlockDocument>;

// The same lock with a count of its own, for tools that interact with the user.
namespace Interaction {

void LockDocument();
void UnlockDocument();
using CDocumentLock = ScopedLockRequest<LockDocument, UnlockDocument>;

}  // namespace Interaction
