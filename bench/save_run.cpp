/*
 * Measures a complete save, with one callable running the export and another operating its dialog.
 * The clock and the memory reading both start at the first row, so the time spent in the dialog
 * before it does not count. A message from the dialog becomes an exception once the file is
 * deleted.
 */
#include <windows.h>

#include <optional>
#include <stdexcept>

#include "resources/resource_ids.h"
#include "runs.h"
#include "standin/export.h"

namespace bench {
namespace {

size_t CommittedBytes() {
    size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    // Steps from region to region through the address space of the process, until VirtualQuery
    // returns 0 beyond the last one.
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region);
         at += region.RegionSize) {
        if (region.State == MEM_COMMIT) bytes += region.RegionSize;
    }
    return bytes;
}

}  // namespace

Run SaveRun(const standin::Picture& picture, standin::FileKind kind) {
    return [&picture, kind] {
        const std::string path = standin::InBuildFolder("windows\\bench\\saved.tif");
        standin::PlugIn plugIn;
        standin::Export job(picture);
        // Read after the plug-in and the job exist, so what they already hold is not charged to
        // the save.
        const size_t bytesBefore = CommittedBytes();

        // By the first row the save holds all its buffers.
        Measurement measured;
        std::optional<Stopwatch> stopwatch;
        job.beforeRow = [&](int /*row*/) {
            // True at the first row only. Memory is read before the clock starts, so that the walk
            // through the address space is not timed.
            if (!stopwatch) {
                measured.peakBytes = CommittedBytes() - bytesBefore;
                stopwatch.emplace();
            }
            return noErr;
        };

        std::string message;
        standin::Drive(
            [&] {
                // Reading the stopwatch requires that a row was asked for, since the first one
                // creates it.
                if (job.Run(plugIn) == noErr) measured.seconds = stopwatch->Seconds();
            },
            [&] {
                const standin::Dialog main = standin::WaitForMainDialog();
                Enter(main, IDC_WIDTH, std::to_string(kScale * picture.width));
                message = Save(main, {path, kind});
            });
        DeleteFileA(path.c_str());
        if (!message.empty()) throw std::runtime_error(message);
        return measured;
    };
}

}  // namespace bench
