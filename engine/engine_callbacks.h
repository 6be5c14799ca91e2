#pragma once

#include <cstdint>

#include "engine/pixels.h"

namespace Ovscale {

// Answers of the engine's callbacks: any negative one stops the engine, any other lets it go on.
constexpr int32_t kGoOn = 0;
constexpr int32_t kStop = -1;

// Points `*rows` at `count` adjacent source rows, which the engine uses up before its next call.
using EngineReadRowsProc = int32_t (*)(uint8_t** rows, int32_t firstRow, int32_t count,
                                       int32_t bytes, void* context);
// Points `*row` at `bytes` bytes, which the engine then fills with one destination row.
using EngineWriteRowProc = int32_t (*)(uint8_t** row, int32_t rowIndex, int32_t count,
                                       int32_t bytes, void* context);
using EngineProgressProc = int32_t (*)(int32_t done, int32_t total, int32_t reserved,
                                       void* context);

// The three callbacks of a run with their contexts. Each call is false when the run must stop.
struct EngineCallbacks {
    EngineReadRowsProc read = nullptr;
    EngineWriteRowProc write = nullptr;
    EngineProgressProc progress = nullptr;
    void* readContext = nullptr;
    void* writeContext = nullptr;
    void* progressContext = nullptr;

    bool IsComplete() const { return read && write && progress; }

    bool Read(uint8_t*& rows, int32_t firstRow, int32_t count, int32_t width) const {
        rows = nullptr;
        const auto bytes = static_cast<int32_t>(ImageBytes(width, count));
        return read(&rows, firstRow, count, bytes, readContext) >= 0;
    }

    bool Write(uint8_t*& row, int32_t rowIndex, int32_t width) const {
        const auto bytes = static_cast<int32_t>(ImageBytes(width, 1));
        return write(&row, rowIndex, 1, bytes, writeContext) >= 0;
    }

    bool Report(int32_t done, int32_t total) const {
        return progress(done, total, 0, progressContext) >= 0;
    }
};

}  // namespace Ovscale
