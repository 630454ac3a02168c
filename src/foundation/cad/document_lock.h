// The write lock on the current document, which code takes around its work on the drawing.
#pragma once

// Requests nest, and only the outermost reaches the host. The last release unlocks the document that was locked, even
// if another is current by then; a release without a request does nothing.
void LockDocument();
void UnlockDocument();

class CDocumentLock {
public:
    CDocumentLock() { LockDocument(); }
    CDocumentLock(const CDocumentLock&) = delete;
    CDocumentLock& operator=(const CDocumentLock&) = delete;
    ~CDocumentLock() { UnlockDocument(); }
};
