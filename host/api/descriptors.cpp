/*
 * Checks the host's scripting callbacks and ends a read or a write of the descriptor in the export
 * record. The closing routines call through the tables unchecked, so HostDescriptorAvailable has
 * to have answered true before.
 */
#include "host/api/descriptors.h"

#include <algorithm>
#include <utility>

#include "host/api/handles.h"

namespace {

// The version must match exactly, while a longer table passes; even the unused entries have to be
// filled.
bool IsUsable(const ReadDescriptorProcs* procs) {
    return procs && procs->readDescriptorProcsVersion == ReadDescriptorProcs::kVersion &&
           procs->numReadDescriptorProcs >= ReadDescriptorProcs::kCount &&
           procs->openReadDescriptorProc && procs->closeReadDescriptorProc && procs->getKeyProc &&
           procs->getIntegerProc && procs->getAliasProc &&
           std::ranges::count(procs->unused20, nullptr) == 0 &&
           std::ranges::count(procs->unused40, nullptr) == 0;
}

bool IsUsable(const WriteDescriptorProcs* procs) {
    return procs && procs->writeDescriptorProcsVersion == WriteDescriptorProcs::kVersion &&
           procs->numWriteDescriptorProcs >= WriteDescriptorProcs::kCount &&
           procs->openWriteDescriptorProc && procs->closeWriteDescriptorProc && procs->putAliasProc;
}

// Empties the field as it frees the handle, so a second call cannot free it again.
void DisposeDescriptor(ExportRecord& record) {
    HostDisposeHandle(record.handleProcs,
                      std::exchange(record.descriptorParameters->descriptor, nullptr));
}

}  // namespace

bool HostDescriptorAvailable(const PIDescriptorParameters* parameters) {
    return parameters &&
           parameters->descriptorParametersVersion == PIDescriptorParameters::kVersion &&
           IsUsable(parameters->readDescriptorProcs) && IsUsable(parameters->writeDescriptorProcs);
}

OSErr HostCloseReader(ExportRecord& record, DescriptorToken reader) {
    const OSErr error =
        record.descriptorParameters->readDescriptorProcs->closeReadDescriptorProc(reader);
    // Freed only once the reader on it is closed.
    DisposeDescriptor(record);
    return error;
}

void HostCloseWriter(ExportRecord& record, DescriptorToken writer) {
    PIDescriptorParameters& parameters = *record.descriptorParameters;
    // The old descriptor has to go first: the close stores the new one in the same field, and
    // freeing afterwards would destroy that.
    DisposeDescriptor(record);
    parameters.writeDescriptorProcs->closeWriteDescriptorProc(writer, &parameters.descriptor);
    parameters.recordInfo = plugInDialogOptional;
}
