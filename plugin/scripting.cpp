/*
 * Carries a recorded action's values between the host's descriptors and the globals. Reading goes
 * through the keys the host supplies and takes the destination and the two levels; writing opens a
 * new descriptor and puts in the destination alone. Without the descriptor procedures, reading
 * leaves the globals as they are and asks for the dialog, and writing does nothing.
 */
#include "plugin/scripting.h"

#include "host/api/descriptors.h"

namespace {

// Keys may come in any order, and unknown ones are skipped. If a key is repeated, the last value
// wins.
void ReadKeys(const ReadDescriptorProcs& procs, DescriptorToken reader, ExportGlobals& globals) {
    FourCharCode key = 0;
    FourCharCode type = 0;
    int32_t flags = 0;
    while (procs.getKeyProc(reader, &key, &type, &flags)) {
        if (key == keyIn) {
            Handle alias = nullptr;
            if (procs.getAliasProc(reader, &alias) == noErr) globals.ReplaceDestination(alias);
        } else if (key == keyEdgeLevel || key == keyNoiseLevel) {
            int32_t level = 0;
            procs.getIntegerProc(reader, &level);
            (key == keyEdgeLevel ? globals.scriptEdgeLevel : globals.scriptNoiseLevel) =
                static_cast<int16_t>(level);
        }
    }
}

}  // namespace

bool ReadScriptParams(ExportGlobals& globals) {
    const PIDescriptorParameters* parameters = globals.exportRecord->descriptorParameters;
    if (!HostDescriptorAvailable(parameters)) return true;

    const ReadDescriptorProcs& procs = *parameters->readDescriptorProcs;
    // The list ends with a zero. It names only the destination, although ReadKeys takes the levels
    // as well.
    FourCharCode expectedKeys[] = {keyIn, 0};
    if (DescriptorToken reader =
            procs.openReadDescriptorProc(parameters->descriptor, expectedKeys)) {
        ReadKeys(procs, reader, globals);
        const OSErr error = HostCloseReader(*globals.exportRecord, reader);
        // The reader is closed before its error is looked at, so it does not stay open after a
        // failed read.
        if (error != noErr && error != errMissingParameter) *globals.result = error;
    }
    return parameters->playInfo == plugInDialogDisplay;
}

void WriteScriptParams(ExportGlobals& globals) {
    const PIDescriptorParameters* parameters = globals.exportRecord->descriptorParameters;
    if (!HostDescriptorAvailable(parameters)) return;

    const WriteDescriptorProcs& procs = *parameters->writeDescriptorProcs;
    DescriptorToken writer = procs.openWriteDescriptorProc();
    if (!writer) return;
    if (globals.destinationAlias) {
        procs.putAliasProc(writer, keyIn, globals.destinationAlias);
        // Must follow putAliasProc, which still needs the handle.
        globals.ReplaceDestination(nullptr);
    }
    HostCloseWriter(*globals.exportRecord, writer);
}
