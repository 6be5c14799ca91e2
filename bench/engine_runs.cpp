/*
 * Counts the bytes that array new has handed out, and uses that count to measure and limit one
 * enlargement by the engine. EngineRun sets the limit and the starting level, Enlarge runs
 * ScalerDir8 from the picture's memory into a callback that drops the result, and the peak above
 * the starting level is reported beside the time. The counters are shared by the whole program, so
 * a run's figure is relative to what was in use before it.
 */
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "engine/scaler_dir8.h"
#include "runs.h"

namespace {

// The program's arrays, which all of the engine's buffers are.
struct Heap {
    size_t used = 0;
    size_t peak = 0;
    size_t limit = SIZE_MAX;
} heap;

}  // namespace

void* operator new[](size_t size) {
    // Subtracting from the limit, rather than adding to the count, keeps a huge size from wrapping
    // around and passing.
    void* block = size <= heap.limit - heap.used ? std::malloc(size) : nullptr;
    if (!block) throw std::bad_alloc();
    // Counts the size that _msize reports, because delete[] can ask for the same figure again and
    // needs no stored size.
    heap.used += _msize(block);
    heap.peak = std::max(heap.peak, heap.used);
    return block;
}

void operator delete[](void* block) noexcept {
    // The size has to be read before the block is freed.
    if (block) heap.used -= _msize(block);
    std::free(block);
}

void operator delete[](void* block, size_t /*size*/) noexcept {
    operator delete[](block);
}

namespace bench {
namespace {

using namespace Ovscale;

int32_t LendRow(uint8_t** pixels, int32_t /*left*/, int32_t top, int32_t width, int32_t /*rows*/,
                void* firstRow) {
    *pixels = static_cast<uint8_t*>(firstRow) + top * kChannels * width;
    return 0;
}

int32_t Enlarge(const standin::Picture& picture, const Kernels& kernels) {
    ScalerDir8 scaler(kernels);
    scaler.srcWidth = picture.width;
    scaler.srcHeight = picture.height;
    scaler.dstWidth = kScale * picture.width;
    scaler.dstHeight = kScale * picture.height;
    scaler.SetParam(ScalerParam::EdgeLevel, &kEffectLevel, sizeof kEffectLevel);
    scaler.SetParam(ScalerParam::NoiseLevel, &kEffectLevel, sizeof kEffectLevel);
    scaler.readProc = LendRow;
    scaler.writeProc = [](const uint8_t*, int32_t, int32_t, int32_t, int32_t, void*) { return 0; };
    scaler.progressProc = [](float, int32_t, int32_t, int32_t, void*) { return 0; };
    scaler.context = const_cast<uint8_t*>(picture.rgb.data());
    return scaler.Run();
}

}  // namespace

Run EngineRun(const standin::Picture& picture, const Kernels& kernels, size_t memoryLimit) {
    return [&picture, &kernels, memoryLimit] {
        const size_t usedBefore = heap.peak = heap.used;
        // The minimum keeps the sum from wrapping: the default SIZE_MAX ends as a limit of exactly
        // SIZE_MAX.
        heap.limit = usedBefore + std::min(memoryLimit, SIZE_MAX - usedBefore);
        const Stopwatch stopwatch;
        const int32_t result = Enlarge(picture, kernels);
        const double seconds = stopwatch.Seconds();
        // Lifted before the result is looked at, so that a failed result does not leave the limit
        // on later runs.
        heap.limit = SIZE_MAX;
        if (result != ResultCode::Ok) {
            throw std::runtime_error("The engine answered " + std::to_string(result) + ".");
        }
        return Measurement{seconds, heap.peak - usedBefore};
    };
}

}  // namespace bench
