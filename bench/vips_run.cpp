/*
 * Times the external vips program on the same picture, started through Wine's door to the system's
 * shell. VipsRun first checks that the program can be found and otherwise returns an empty Run.
 * The measurement leaves the peak at 0, so no memory is printed.
 */
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/application.h"
#include "runs.h"

namespace bench {
namespace {

// Runs a command in the shell of the system under Wine and waits for it; true when it succeeds.
bool RunNatively(const std::string& command) {
    using Spawn = LONG WINAPI(const char* const* arguments, int wait);
    // Looked up at run time because Windows' own ntdll has no such function; a null result counts
    // as a failed command.
    auto* spawn = FindFunction<Spawn>(GetModuleHandleA("ntdll.dll"), "__wine_unix_spawnvp");
    const char* const arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    return spawn && spawn(arguments, TRUE) == 0;
}

void WritePpm(const char* path, const standin::Picture& picture) {
    // In text mode, pixel bytes equal to a line feed would be written as two bytes and shift the
    // rest.
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    file.write(reinterpret_cast<const char*>(picture.rgb.data()), std::ssize(picture.rgb));
}

}  // namespace

Run VipsRun(const standin::Picture& picture) {
    if (!RunNatively("command -v vips >/dev/null")) return {};
    return [&picture] {
        WritePpm("in.ppm", picture);
        // Writing the input is not timed, but the start of vips and its own reading and writing
        // are.
        const Stopwatch stopwatch;
        const bool succeeded = RunNatively("VIPS_CONCURRENCY=1 vips resize in.ppm out.ppm " +
                                           std::to_string(kScale) + " --kernel cubic");
        const double seconds = stopwatch.Seconds();
        // Both files are removed before the result is checked, so a failure leaves neither behind.
        std::remove("in.ppm");
        std::remove("out.ppm");
        if (!succeeded) throw std::runtime_error("vips failed.");
        return Measurement{seconds};
    };
}

}  // namespace bench
