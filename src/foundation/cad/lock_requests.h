// Counts nested requests for the write lock on the current document.
#pragma once

#include <cstdint>

class AcApDocument;

class LockRequests {
public:
    void Request();
    void Release();

private:
    uint32_t m_open = 0;  // whether or not the host granted the lock
    AcApDocument* m_lockedDocument = nullptr;
};

// Makes a request for the length of a scope.
template <void (&Lock)(), void (&Unlock)()>
class ScopedLockRequest {
public:
    ScopedLockRequest() { Lock(); }
    ScopedLockRequest(const ScopedLockRequest&) = delete;
    ScopedLockRequest& operator=(const ScopedLockRequest&) = delete;
    ~ScopedLockRequest() { Unlock(); }
};
