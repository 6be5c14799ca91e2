#pragma once

#include <cstdint>

#include "engine/buffer.h"
#include "engine/dir8_doubler.h"
#include "engine/engine_callbacks.h"
#include "engine/kernels.h"
#include "engine/noise_filter.h"
#include "engine/separable_resampler.h"

namespace Ovscale {

// The answers of Dir8Engine. Plain integers, because the scaler passes them on among its own.
struct EngineResult {
    enum : int32_t {
        Ok = 0,
        BadSize = -1,
        NoMemory = -2,
        NoCallback = -3,
        NotInitialised = -4,
        Stopped = -5,
    };
};

enum class EngineMode : int32_t {
    Resample,      // a direct four-tap resize
    Enlarge,       // edge-directed doubling in strips, behind the noise filter
    EnlargeSmall,  // a source too small for that is raised first, then doubled as one strip
};

// The enlargement engine as one object. Init chooses how to do the job and takes all the memory
// for it, settling on smaller strips when there is little; Run does the job and allocates nothing.
class Dir8Engine : private SeparableResampler {
public:
    explicit Dir8Engine(const Kernels& kernels) : doubler(kernels), noiseFilter(kernels) {}

    int32_t Init(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                 int32_t targetHeight);
    void SetNoiseLevel(uint8_t level) { noiseLevel = level; }
    void SetEdgeLevel(uint8_t level) { edgeLevel = level; }
    int32_t Run(EngineReadRowsProc read, EngineWriteRowProc write, EngineProgressProc progress,
                void* readContext, void* writeContext, void* progressContext);

private:
    // The doubler's strip readers; their contexts are a StripReadContext and the pre-sized image.
    static int32_t ReadStripDenoised(uint8_t** rows, int32_t firstRow, int32_t count, int32_t bytes,
                                     void* context);
    static int32_t ReadPresized(uint8_t** rows, int32_t firstRow, int32_t count, int32_t bytes,
                                void* context);

    void ReleaseAll();
    EngineMode ChooseMode() const;
    bool ConfigureMode();
    bool SearchStripRows();
    bool ConfigureStrips();
    bool ConfigureSmall();
    bool RunMode(const EngineCallbacks& callbacks);
    bool RunStrips(EngineCallbacks callbacks);
    bool RunSmall(EngineCallbacks callbacks);

    Dir8Doubler doubler;
    NoiseFilter noiseFilter;
    int32_t srcWidth = 0;
    int32_t srcHeight = 0;
    int32_t dstWidth = 0;
    int32_t dstHeight = 0;
    int32_t stripRows = 0;
    int32_t presizedWidth = 0;
    int32_t presizedHeight = 0;
    Buffer<uint8_t> stripBuffer;  // one strip as read, or all of a small source
    Buffer<uint8_t> filteredBuffer;
    Buffer<uint8_t> presizedBuffer;
    uint8_t noiseLevel = kDefaultLevel;
    uint8_t edgeLevel = kDefaultLevel;
    bool initialised = false;
    EngineMode mode = EngineMode::Resample;
};

}  // namespace Ovscale
