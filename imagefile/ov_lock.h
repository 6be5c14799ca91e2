#pragma once

#include <windows.h>

namespace ORVELD {

// Something that one thread holds at a time.
class OvBaseLock {
public:
    OvBaseLock() = default;
    virtual ~OvBaseLock() = default;
    OvBaseLock(const OvBaseLock&) = delete;
    OvBaseLock& operator=(const OvBaseLock&) = delete;

    virtual int Lock(DWORD timeoutMs) = 0;  // nonzero when the lock was taken
    virtual void Unlock() = 0;
};

// A lock over a critical section: its holder may take it again, and others wait without a limit.
class OvCritSec : public OvBaseLock {
public:
    OvCritSec() { InitializeCriticalSection(&criticalSection); }
    ~OvCritSec() override { DeleteCriticalSection(&criticalSection); }

    int Lock(DWORD /*timeoutMs*/) override {
        EnterCriticalSection(&criticalSection);
        return 1;
    }
    void Unlock() override { LeaveCriticalSection(&criticalSection); }

private:
    CRITICAL_SECTION criticalSection{};
};

// Holds a lock, if given one, until the end of the scope.
class OvScopedLock {
public:
    explicit OvScopedLock(OvBaseLock* lock) : lock(lock) {
        if (lock) lock->Lock(INFINITE);
    }
    ~OvScopedLock() {
        if (lock) lock->Unlock();
    }
    OvScopedLock(const OvScopedLock&) = delete;
    OvScopedLock& operator=(const OvScopedLock&) = delete;

private:
    OvBaseLock* lock;
};

}  // namespace ORVELD
