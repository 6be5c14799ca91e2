#pragma once

#include <array>
#include <cstdint>

#include "engine/buffer.h"
#include "engine/coordinate_map.h"
#include "engine/engine_callbacks.h"

namespace Ovscale {

// The plain resizer: a fixed-point Lanczos-2 filter, first along the rows, then down the columns.
// It always spans four source pixels, also when it reduces.
class SeparableResampler {
public:
    SeparableResampler() { BuildLanczos2Table(); }

    // Streaming holds four filtered rows, whatever the height of the image.
    bool ConfigureStreaming(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                            int32_t targetHeight);
    bool ResampleStreaming(const EngineCallbacks& callbacks);

    // From one image in memory to another.
    bool ConfigureWhole(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                        int32_t targetHeight);
    bool ResampleWhole(const uint8_t* src, uint8_t* dst);

    void ReleaseBuffers();

private:
    static constexpr int32_t kTaps = 4;
    using Weights = std::array<int16_t, kTaps>;
    using TapRows = std::array<int32_t, kTaps>;

    void BuildLanczos2Table();
    bool BuildCoordinateMaps(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                             int32_t targetHeight);
    bool AllocateFilteredRows(int32_t count);
    int16_t* FilteredRow(int32_t row) const;
    bool IsOuterRow(int32_t k) const { return rows.Pixel(k) < 0 || k >= rowEdge1; }
    TapRows RowsUnder(int32_t k) const;
    void FilterRow(const uint8_t* srcRow, int16_t* out) const;
    void BuildRow(uint8_t* dst, int32_t k) const;
    void CombineRows(uint8_t* dst, const Weights& weights, const int16_t* r0, const int16_t* r1,
                     const int16_t* r2, const int16_t* r3) const;
    void ConvertRow(uint8_t* dst, const int16_t* r) const;
    void ResizeBilinear(const uint8_t* src, uint8_t* dst) const;

    int32_t srcWidth = 0;
    int32_t srcHeight = 0;
    int32_t dstWidth = 0;
    int32_t dstHeight = 0;
    std::array<Weights, 256> lanczos2Table{};  // by fraction; each sums to about 16384

    CoordinateMap columns;
    CoordinateMap rows;
    // The first destination column and row that sample the last (1) or last but one (2) pixel.
    int32_t columnEdge1 = 0;
    int32_t rowEdge1 = 0;
    int32_t rowEdge2 = 0;

    // A ring of rows filtered along x, in 1/64 of a level and not yet clamped.
    Buffer<int16_t> filterBuffer;
    int32_t filteredRows = 0;
    bool wholeReady = false;
};

}  // namespace Ovscale
