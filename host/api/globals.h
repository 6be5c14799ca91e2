#pragma once

#include "host/api/export_record.h"

// What the module keeps between the host's calls. It lives in a handle that the host holds in its
// data slot, so it outlasts even the module's being unloaded, and the module never frees it.
struct ExportGlobals {
    int16_t* result;             // of the current call
    ExportRecord* exportRecord;  // of the current call
    int16_t scriptNoiseLevel;
    int16_t scriptEdgeLevel;
    Handle destinationAlias;  // the destination folder as a zero-terminated path, or null

    // Takes over `alias`, which may be null, and frees the one held so far.
    void ReplaceDestination(Handle alias);
};

// Locks the globals in `dataSlot`, making them first when it is empty, points them at this call
// and clears its result. The caller unlocks the handle. Null when there is no memory.
ExportGlobals* AllocateGlobals(ExportRecord& record, Handle& dataSlot, int16_t* result);
