/*
 * Runs the contenders in turn and prints their times and ratios. Hold appends one time per
 * contender and round and keeps the times sorted, which is what lets the printing read fastest,
 * median and slowest by position. The printing therefore needs a Hold of at least one round after
 * the last Add.
 */
#include "race.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace bench {

double Stopwatch::Now() {
    LARGE_INTEGER ticks;
    LARGE_INTEGER perSecond;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&perSecond);
    // Ticks over ticks per second: 25,000,000 at 10,000,000 a second are 2.5 s. Only the
    // difference of two readings means anything here.
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(perSecond.QuadPart);
}

void Race::Add(const std::string& name, const Run& run) {
    contenders.push_back({name, run, {}});
}

void Race::Hold(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        for (Contender& each : contenders) {
            const Measurement measured = each.run();
            each.seconds.push_back(measured.seconds);
            // Median takes the middle element, so the order must be restored after each insertion.
            std::ranges::sort(each.seconds);
            each.peakBytes = std::max(each.peakBytes, measured.peakBytes);
        }
    }
}

void Race::PrintTimes() const {
    std::printf("%-28s %9s %9s %9s %12s\n", "", "median", "fastest", "slowest", "peak memory");
    for (const Contender& each : contenders) {
        std::printf("%-28s %7.3f s %7.3f s %7.3f s", each.name.c_str(), each.Median(),
                    each.seconds.front(), each.seconds.back());
        // The shift rounds down to whole units of 1,048,576 bytes, and an unknown peak leaves the
        // column blank.
        if (each.peakBytes > 0) std::printf(" %9zu MB", each.peakBytes >> 20);
        std::printf("\n");
    }
    std::printf("\n");
}

void Race::PrintRatio(const char* label, const std::string& over, const std::string& under,
                      double scale) const {
    const Contender* numerator = Find(over);
    const Contender* denominator = Find(under);
    if (!numerator || !denominator) return;
    std::printf("%-42s %5.2f\n", label, scale * numerator->Median() / denominator->Median());
}

const Race::Contender* Race::Find(const std::string& name) const {
    const auto found = std::ranges::find(contenders, name, &Contender::name);
    // The pointer leads into the vector, so a later Add may invalidate it. Of two equal names the
    // first is found.
    return found == contenders.end() ? nullptr : &*found;
}

}  // namespace bench
