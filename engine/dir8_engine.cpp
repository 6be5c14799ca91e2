/*
 * Chooses how to bring an image to its target size, takes the memory for that, and drives the run
 * through the caller's callbacks. Init must succeed before Run, which follows the mode chosen
 * there. Large enough sources go through the noise filter and the doubler in strips, small ones
 * are first resampled to the doubler's least size, and the rest are resampled directly. In the
 * first two modes the doubler reads from a callback of the engine that stands in for the caller's.
 */
#include "engine/dir8_engine.h"

#include <algorithm>
#include <cstring>

namespace Ovscale {
namespace {

constexpr int32_t kMinSide = Dir8Doubler::kMinSide;

// What the static read callback needs to reach the engine. It owns nothing and lives on the stack
// of RunStrips for the length of one run.
struct StripReadContext {
    uint8_t* stripBuffer;
    uint8_t* filteredBuffer;
    EngineReadRowsProc read;
    NoiseFilter* noiseFilter;
    int32_t width;
    void* readContext;
};

// The caller is only ever asked for one row at a time.
bool CollectRows(const EngineCallbacks& callbacks, uint8_t* dst, int32_t firstRow, int32_t count,
                 int32_t width) {
    const ptrdiff_t stride = width * kChannels;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t* row = nullptr;
        if (!callbacks.Read(row, firstRow + i, 1, width)) return false;
        // Copying before the next read lets the caller hand out the same row buffer every time.
        std::memcpy(dst + i * stride, row, stride);
    }
    return true;
}

}  // namespace

int32_t Dir8Engine::Init(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                         int32_t targetHeight) {
    // Cleared first, so that after a failed Init, Run refuses to work with an earlier plan.
    initialised = false;
    if (std::min({sourceWidth, sourceHeight, targetWidth, targetHeight}) < 1) {
        return EngineResult::BadSize;
    }
    srcWidth = sourceWidth;
    srcHeight = sourceHeight;
    dstWidth = targetWidth;
    dstHeight = targetHeight;

    ReleaseAll();
    mode = ChooseMode();
    initialised = ConfigureMode();
    return initialised ? EngineResult::Ok : EngineResult::NoMemory;
}

void Dir8Engine::ReleaseAll() {
    stripBuffer.reset();
    filteredBuffer.reset();
    presizedBuffer.reset();
    doubler.ReleaseBuffers();
    SeparableResampler::ReleaseBuffers();
    noiseFilter.ReleaseBuffers();
}

EngineMode Dir8Engine::ChooseMode() const {
    // Both sides must get smaller: 100 x 100 to 50 x 200 still counts as enlarging.
    const bool shrinks = srcWidth > dstWidth && srcHeight > dstHeight;
    const bool smallSource = std::min(srcWidth, srcHeight) < kMinSide;
    const bool smallTarget = std::min(dstWidth, dstHeight) < kMinSide;
    // With a least side of 9, a 5 x 100 source going to 8 x 300 is resampled directly, while one
    // going to 50 x 300 is presized and then doubled.
    if (shrinks || (smallSource && smallTarget)) return EngineMode::Resample;
    return smallSource ? EngineMode::EnlargeSmall : EngineMode::Enlarge;
}

bool Dir8Engine::ConfigureMode() {
    if (mode == EngineMode::Enlarge) return SearchStripRows();
    if (mode == EngineMode::EnlargeSmall) return ConfigureSmall();
    return ConfigureStreaming(srcWidth, srcHeight, dstWidth, dstHeight);
}

// Comes down from the whole image in tenths of its height, then hundredths, then single rows.
bool Dir8Engine::SearchStripRows() {
    const int32_t step1 = std::max(srcHeight / 10, 1);
    const int32_t step2 = std::max(srcHeight / 100, 1);
    int32_t step = step1;
    stripRows =
        std::min(srcHeight, INT32_MAX - Dir8Doubler::kSharedRows) + Dir8Doubler::kSharedRows;
    // A height of 1000 starts at 1008 rows and falls by 100 to 108, then by 10 to 18, then by 1.
    // Failure at 9 rows, the least a strip may have, is final.
    while (!ConfigureStrips()) {
        if (stripRows == kMinSide) return false;
        stripRows = std::max(stripRows - step, kMinSide);
        if (stripRows < 2 * step) step = step == step1 ? step2 : 1;
    }
    return true;
}

bool Dir8Engine::ConfigureStrips() {
    // What an earlier try still holds must not count against this one.
    ReleaseAll();
    // One buffer takes the rows as read and the other their filtered copy, so both hold a full
    // strip.
    const uint64_t bytes = ImageBytes(srcWidth, stripRows);
    return AllocateBuffer(stripBuffer, bytes) && AllocateBuffer(filteredBuffer, bytes) &&
           noiseFilter.Allocate(int64_t{stripRows} * srcWidth) &&
           doubler.Configure(srcWidth, srcHeight, dstWidth, dstHeight, stripRows);
}

bool Dir8Engine::ConfigureSmall() {
    // Only a side that is too short grows: 5 x 100 becomes 9 x 100. The doubler then treats the
    // presized image as its source, with its full height as the strip.
    presizedWidth = std::max(srcWidth, kMinSide);
    presizedHeight = std::max(srcHeight, kMinSide);
    return AllocateBuffer(stripBuffer, ImageBytes(srcWidth, srcHeight)) &&
           AllocateBuffer(presizedBuffer, ImageBytes(presizedWidth, presizedHeight)) &&
           doubler.Configure(presizedWidth, presizedHeight, dstWidth, dstHeight, presizedHeight) &&
           ConfigureWhole(srcWidth, srcHeight, presizedWidth, presizedHeight);
}

int32_t Dir8Engine::Run(EngineReadRowsProc read, EngineWriteRowProc write,
                        EngineProgressProc progress, void* readContext, void* writeContext,
                        void* progressContext) {
    const EngineCallbacks callbacks{read,        write,        progress,
                                    readContext, writeContext, progressContext};
    if (!callbacks.IsComplete()) return EngineResult::NoCallback;
    if (!initialised) return EngineResult::NotInitialised;

    // The levels are handed over at each run, so changing them needs no new Init.
    noiseFilter.SetLevel(noiseLevel);
    doubler.SetEdgeLevel(edgeLevel);
    return RunMode(callbacks) ? EngineResult::Ok : EngineResult::Stopped;
}

bool Dir8Engine::RunMode(const EngineCallbacks& callbacks) {
    if (mode == EngineMode::Enlarge) return RunStrips(callbacks);
    if (mode == EngineMode::EnlargeSmall) return RunSmall(callbacks);
    return ResampleStreaming(callbacks);
}

bool Dir8Engine::RunStrips(EngineCallbacks callbacks) {
    // Must be filled before `callbacks.read` is replaced below; otherwise the strip reader would
    // call itself.
    StripReadContext strip{.stripBuffer = stripBuffer.get(),
                           .filteredBuffer = filteredBuffer.get(),
                           .read = callbacks.read,
                           .noiseFilter = &noiseFilter,
                           .width = srcWidth,
                           .readContext = callbacks.readContext};
    callbacks.read = ReadStripDenoised;
    callbacks.readContext = &strip;
    return doubler.ProcessStrips(callbacks);
}

bool Dir8Engine::RunSmall(EngineCallbacks callbacks) {
    // The whole source is collected before any work starts, and it reaches the resampler without
    // passing the noise filter.
    if (!CollectRows(callbacks, stripBuffer.get(), 0, srcHeight, srcWidth)) return false;
    ResampleWhole(stripBuffer.get(), presizedBuffer.get());
    callbacks.read = ReadPresized;
    callbacks.readContext = presizedBuffer.get();
    return doubler.ProcessStrips(callbacks);
}

int32_t Dir8Engine::ReadStripDenoised(uint8_t** rows, int32_t firstRow, int32_t count,
                                      int32_t /*bytes*/, void* context) {
    const auto* strip = static_cast<const StripReadContext*>(context);
    // In this mode a null read context stops the run.
    if (!strip || !strip->read || !strip->stripBuffer || !strip->readContext) return kStop;

    const EngineCallbacks caller{.read = strip->read, .readContext = strip->readContext};
    // A request for no rows is passed on as it is, so the caller can still stop the run; nothing
    // is filtered.
    if (count <= 0) return caller.Read(*rows, firstRow, 0, strip->width) ? kGoOn : kStop;
    // `count` must not exceed the stripRows that both buffers were sized for.
    if (!CollectRows(caller, strip->stripBuffer, firstRow, count, strip->width)) return kStop;
    strip->noiseFilter->Filter(strip->stripBuffer, strip->filteredBuffer, strip->width, count);
    *rows = strip->filteredBuffer;
    return kGoOn;
}

// Returns the start of the presized image whatever row is asked for, so it relies on the doubler
// reading from row 0.
int32_t Dir8Engine::ReadPresized(uint8_t** rows, int32_t /*firstRow*/, int32_t /*count*/,
                                 int32_t /*bytes*/, void* context) {
    if (!context) return kStop;
    *rows = static_cast<uint8_t*>(context);
    return kGoOn;
}

}  // namespace Ovscale
