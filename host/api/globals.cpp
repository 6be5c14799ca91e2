/*
 * Finds or makes the state that lasts between calls, ties it to the current call, and swaps the
 * destination path held in it.
 */
#include "host/api/globals.h"

#include <utility>

#include "host/api/handles.h"

void ExportGlobals::ReplaceDestination(Handle alias) {
    HostDisposeHandle(exportRecord->handleProcs, std::exchange(destinationAlias, alias));
}

ExportGlobals* AllocateGlobals(ExportRecord& record, Handle& dataSlot, int16_t* result) {
    const bool first = dataSlot == nullptr;
    Handle handle = first ? HostNewHandle(record.handleProcs, sizeof(ExportGlobals)) : dataSlot;
    if (!handle) return nullptr;

    auto* globals = reinterpret_cast<ExportGlobals*>(HostLockHandle(record.handleProcs, handle));
    if (!globals) {
        // Only a handle made here is freed; one from the slot stays there.
        if (first) HostDisposeHandle(record.handleProcs, handle);
        return nullptr;
    }
    // This also makes destinationAlias null, so ReplaceDestination finds no stray handle to free.
    if (first) *globals = {};
    dataSlot = handle;
    globals->result = result;
    globals->exportRecord = &record;
    *result = noErr;
    return globals;
}
