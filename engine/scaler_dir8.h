#pragma once

#include <cstdint>

#include "engine/kernels.h"
#include "engine/pixels.h"
#include "engine/scaler.h"

namespace Ovscale {

// The scaler over the edge-directed engine. Source rows are asked for one at a time, some of them
// more than once; finished rows are written one at a time, in order, each once. A progress call
// follows every read and write.
class ScalerDir8 : public Scaler {
public:
    explicit ScalerDir8(const Kernels& kernels = FastestKernels()) : kernels(kernels) {}

    int32_t SetParam(int32_t id, const void* data, int32_t size) override;
    int32_t GetParam(int32_t id, void* out, int32_t size) override;

    // Besides a ResultCode, the answer may be an EngineResult or the nonzero answer of the read or
    // write callback. EngineResult::Stopped, from whichever of them, becomes Cancelled.
    int32_t Run() override;

private:
    static int32_t EngineReadRows(uint8_t** rows, int32_t firstRow, int32_t count, int32_t bytes,
                                  void* context);
    static int32_t EngineWriteRow(uint8_t** row, int32_t rowIndex, int32_t count, int32_t bytes,
                                  void* context);
    static int32_t EngineProgress(int32_t done, int32_t total, int32_t reserved, void* context);

    uint8_t* FindLevel(int32_t id, int32_t size);
    int32_t Resize();
    int32_t RunEngine();
    int32_t ReadRows(uint8_t** rows, uint32_t firstRow, int32_t count);
    int32_t WriteRows(uint8_t** row, uint32_t rowIndex, uint32_t rows);
    int32_t ReportProgress(int32_t done, int32_t total);
    int32_t RepeatProgress();
    int32_t TellHost(double percent);
    int32_t GrowRowBuffer(uint64_t required);
    bool AllocateRowBuffer(uint64_t bytes);
    bool HasPendingRows() const { return pendingRows > 0 && pendingTop < dstHeight; }

    const Kernels& kernels;
    uint8_t noiseLevel = kDefaultLevel;
    uint8_t edgeLevel = kDefaultLevel;

    // The batch that the engine is filling. The host gets it when the engine asks for the next.
    uint32_t pendingLeft = 0;
    uint32_t pendingTop = 0;
    uint32_t pendingWidth = 0;
    uint32_t pendingRows = 0;

    double enginePercent = 0;
    int32_t hostError = 0;  // the nonzero answer of the read or write callback that ended the run
};

}  // namespace Ovscale
