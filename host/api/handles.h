#pragma once

#include "host/api/suites.h"

// Memory handles: the host's when `procs` is a usable suite, else blocks of Windows' global memory.

Handle HostNewHandle(const HandleProcs* procs, int32_t size);     // null when there is no memory
void HostDisposeHandle(const HandleProcs* procs, Handle handle);  // a null handle is ignored
char* HostLockHandle(const HandleProcs* procs, Handle handle);
void HostUnlockHandle(const HandleProcs* procs, Handle handle);

// Keeps a handle locked for a scope.
class LockedHandle {
public:
    LockedHandle(const HandleProcs* procs, Handle handle)
        : procs(procs), handle(handle), bytes(HostLockHandle(procs, handle)) {}
    ~LockedHandle() { HostUnlockHandle(procs, handle); }
    LockedHandle(const LockedHandle&) = delete;
    LockedHandle& operator=(const LockedHandle&) = delete;

    char* Bytes() const { return bytes; }  // null when the host could not lock it

private:
    const HandleProcs* procs;
    Handle handle;
    char* bytes;
};
