#include "host/api/handles.h"

#include <windows.h>

namespace {

bool IsUsable(const HandleProcs* procs) {
    return procs && procs->handleProcsVersion == HandleProcs::kVersion &&
           procs->numHandleProcs >= HandleProcs::kCount && procs->newProc && procs->disposeProc &&
           procs->getSizeProc && procs->setSizeProc;
}

// One zeroed block that never moves: the pointer to the data, then the data.
Handle GlobalNewHandle(int32_t size) {
    const auto handle = static_cast<Handle>(GlobalAlloc(GPTR, sizeof(char*) + size));
    if (handle) *handle = reinterpret_cast<char*>(handle + 1);
    return handle;
}

void GlobalDisposeHandle(Handle handle) {
    GlobalFree(handle);
}

}  // namespace

Handle HostNewHandle(const HandleProcs* procs, int32_t size) {
    return IsUsable(procs) ? procs->newProc(size) : GlobalNewHandle(size);
}

void HostDisposeHandle(const HandleProcs* procs, Handle handle) {
    if (!handle) return;
    IsUsable(procs) ? procs->disposeProc(handle) : GlobalDisposeHandle(handle);
}

char* HostLockHandle(const HandleProcs* procs, Handle handle) {
    constexpr Boolean kMoveHigh = 1;
    return IsUsable(procs) && procs->lockProc ? procs->lockProc(handle, kMoveHigh) : *handle;
}

void HostUnlockHandle(const HandleProcs* procs, Handle handle) {
    if (IsUsable(procs) && procs->unlockProc) procs->unlockProc(handle);
}
