/*
 * Resizes RGB images with a four-tap Lanczos filter, first along each source row into 16-bit
 * values with six extra bits, then down the columns of those filtered rows. Streaming keeps only
 * four filtered rows and gets its pixels through callbacks, while whole-image mode filters every
 * source row before it builds output. Both need their own Configure call first, and the weight
 * table must be built before any filtering. Samples beyond the outermost pixel centres take a
 * single pixel unfiltered.
 */
#include "engine/separable_resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/bilinear.h"

namespace Ovscale {
namespace {

// A weight of one is 16384, which fits int16_t. A filtered 255 is 255 * 64 = 16320, which leaves
// room in 16 bits for the filter's overshoot.
constexpr int kWeightBits = 14;
constexpr int kFilteredBits = 6;
constexpr int32_t kMinLanczosSide = 3;

// The product of sinc(x) and sinc(x / 2), where 0 needs its own case to avoid dividing by zero.
// There is no cutoff, so callers must keep the distance within 2.
double Lanczos2(double distance) {
    constexpr double kTwoOverPiSquared = 0.20264236728467555;
    if (distance == 0) return 1;
    const double angle = std::numbers::pi * distance;
    return std::sin(angle) * std::sin(angle / 2) * kTwoOverPiSquared / (distance * distance);
}

// The pixels under the taps for a sample just past `pixel`. Taps that miss the image fall on its
// edge; a sample outside the centres of the first and last pixel takes that pixel alone.
std::array<int32_t, 4> PixelsUnder(int32_t pixel, int32_t size) {
    const int32_t last = size - 1;
    if (pixel < 0) return {0, 0, 0, 0};
    if (pixel >= last) return {last, last, last, last};
    return {std::max(pixel - 1, 0), pixel, pixel + 1, std::min(pixel + 2, last)};
}

}  // namespace

void SeparableResampler::BuildLanczos2Table() {
    for (size_t phase = 0; phase < lanczos2Table.size(); ++phase) {
        const double past = static_cast<double>(phase) / 256;
        const std::array raw{Lanczos2(1 + past), Lanczos2(past), Lanczos2(1 - past),
                             Lanczos2(2 - past)};
        // The raw weights do not add up to one, so without this division flat areas would change
        // brightness. Half way between two pixels they sum to about 1.019, and the scaled weights
        // come to about -1024, 9216, 9216 and -1024.
        const double sum = raw[0] + raw[1] + raw[2] + raw[3];
        for (int tap = 0; tap < kTaps; ++tap) {
            lanczos2Table[phase][tap] = static_cast<int16_t>(raw[tap] / sum * (1 << kWeightBits));
        }
    }
}

void SeparableResampler::ReleaseBuffers() {
    columns.Release();
    rows.Release();
    filterBuffer.reset();
}

bool SeparableResampler::BuildCoordinateMaps(int32_t sourceWidth, int32_t sourceHeight,
                                             int32_t targetWidth, int32_t targetHeight) {
    // Cleared first, so that ResampleWhole refuses to run after a failed configuration or one for
    // streaming.
    wholeReady = false;
    srcWidth = sourceWidth;
    srcHeight = sourceHeight;
    dstWidth = targetWidth;
    dstHeight = targetHeight;
    if (!columns.Build(srcWidth, dstWidth, 1) || !rows.Build(srcHeight, dstHeight, 1)) return false;
    columnEdge1 = columns.FirstReaching(srcWidth - 1);
    rowEdge1 = rows.FirstReaching(srcHeight - 1);
    rowEdge2 = rows.FirstReaching(srcHeight - 2);
    return true;
}

// The count is also the modulus of FilteredRow: with kTaps the rows share a ring of four slots,
// with srcHeight each row has its own.
bool SeparableResampler::AllocateFilteredRows(int32_t count) {
    filteredRows = count;
    return AllocateBuffer(filterBuffer, ImageBytes(dstWidth, count));
}

bool SeparableResampler::ConfigureStreaming(int32_t sourceWidth, int32_t sourceHeight,
                                            int32_t targetWidth, int32_t targetHeight) {
    return BuildCoordinateMaps(sourceWidth, sourceHeight, targetWidth, targetHeight) &&
           AllocateFilteredRows(kTaps);
}

bool SeparableResampler::ConfigureWhole(int32_t sourceWidth, int32_t sourceHeight,
                                        int32_t targetWidth, int32_t targetHeight) {
    wholeReady = BuildCoordinateMaps(sourceWidth, sourceHeight, targetWidth, targetHeight) &&
                 AllocateFilteredRows(srcHeight);
    return wholeReady;
}

bool SeparableResampler::ResampleStreaming(const EngineCallbacks& callbacks) {
    if (!callbacks.IsComplete() || !callbacks.Report(0, dstHeight)) return false;

    // The source row that each slot holds, -1 for none. Four consecutive rows never share a slot
    // (rows 6 to 9 use slots 2, 3, 0 and 1), so loading one cannot overwrite another that the same
    // output row needs.
    TapRows held{-1, -1, -1, -1};
    const auto load = [&](int32_t row) {
        if (held[row % kTaps] == row) return true;
        uint8_t* pixels = nullptr;
        if (!callbacks.Read(pixels, row, 1, srcWidth)) return false;
        FilterRow(pixels, FilteredRow(row));
        held[row % kTaps] = row;
        return true;
    };

    // Loads up to four rows ahead of the first output. When row 0 is left out here, the loop below
    // still fetches it if a tap falls on it.
    for (int32_t row = rows.Pixel(0) <= 0 ? 0 : 1; row < std::min(kTaps, srcHeight); ++row) {
        if (!load(row)) return false;
    }
    for (int32_t k = 0; k < dstHeight; ++k) {
        uint8_t* dst = nullptr;
        if (!std::ranges::all_of(RowsUnder(k), load)) return false;
        // Write only supplies the memory for the row; the pixels are put there afterwards by
        // BuildRow.
        if (!callbacks.Write(dst, k, dstWidth)) return false;
        BuildRow(dst, k);
        // Output rows near the top and bottom edges send no report of their own. With 10 source
        // rows, only samples just past rows 1 to 7 do.
        const bool allTapsInside = rows.Pixel(k) > 0 && k < rowEdge2;
        if (allTapsInside && !callbacks.Report(k, dstHeight)) return false;
    }
    return callbacks.Report(dstHeight, dstHeight);
}

bool SeparableResampler::ResampleWhole(const uint8_t* src, uint8_t* dst) {
    if (!src || !dst || !filterBuffer || !wholeReady) return false;
    // The size that counts is the source's: with a side of one or two pixels, four taps would
    // mostly repeat the edge.
    if (std::min(srcWidth, srcHeight) < kMinLanczosSide) {
        ResizeBilinear(src, dst);
        return true;
    }
    for (int32_t row = 0; row < srcHeight; ++row) {
        FilterRow(src + row * kChannels * srcWidth, FilteredRow(row));
    }
    for (int32_t k = 0; k < dstHeight; ++k) {
        BuildRow(dst + k * kChannels * dstWidth, k);
    }
    return true;
}

int16_t* SeparableResampler::FilteredRow(int32_t row) const {
    // The remainder is taken first, and kChannels then widens the product to ptrdiff_t before the
    // width is multiplied in.
    return filterBuffer.get() + row % filteredRows * kChannels * dstWidth;
}

SeparableResampler::TapRows SeparableResampler::RowsUnder(int32_t k) const {
    return PixelsUnder(rows.Pixel(k), srcHeight);
}

void SeparableResampler::FilterRow(const uint8_t* srcRow, int16_t* out) const {
    // The table's weights may sum to a little less than one; a pixel taken alone keeps its value.
    constexpr Weights kAlone{0, 1 << kWeightBits, 0, 0};
    for (int32_t j = 0; j < dstWidth; ++j) {
        const int32_t column = columns.Pixel(j);
        const bool isOuter = column < 0 || j >= columnEdge1;
        // For an outer sample PixelsUnder repeats one pixel four times, so a single full weight
        // returns it exactly, and the fraction is ignored.
        const Weights& weights = isOuter ? kAlone : lanczos2Table[columns.Fractions()[j]];
        const auto pixels = PixelsUnder(column, srcWidth);
        for (int c = 0; c < kChannels; ++c) {
            // The result is not clamped here, so values below 0 or above 255 carry over into the
            // vertical pass. A lone 255 gives 255 * 16384 >> 8 = 16320.
            int sum = 0;
            for (int tap = 0; tap < kTaps; ++tap) {
                sum += weights[tap] * srcRow[pixels[tap] * kChannels + c];
            }
            *out++ = static_cast<int16_t>(sum >> (kWeightBits - kFilteredBits));
        }
    }
}

void SeparableResampler::BuildRow(uint8_t* dst, int32_t k) const {
    const auto [r0, r1, r2, r3] = RowsUnder(k);
    if (IsOuterRow(k)) {
        // All four rows are the same one here, so any of them would do.
        ConvertRow(dst, FilteredRow(r1));
    } else {
        CombineRows(dst, lanczos2Table[rows.Fractions()[k]], FilteredRow(r0), FilteredRow(r1),
                    FilteredRow(r2), FilteredRow(r3));
    }
}

void SeparableResampler::CombineRows(uint8_t* dst, const Weights& weights, const int16_t* r0,
                                     const int16_t* r1, const int16_t* r2,
                                     const int16_t* r3) const {
    const auto [w0, w1, w2, w3] = weights;
    for (ptrdiff_t i = 0; i < dstWidth * kChannels; ++i) {
        const int sum = r0[i] * w0 + r1[i] * w1 + r2[i] * w2 + r3[i] * w3;
        // The shift by 20 removes the weight's 14 bits and the 6 extra ones, rounding down.
        // Clamping is needed because of the negative weights: half way between rows of 0, 255, 255
        // and 0 the sum comes to about 286.
        dst[i] = ClampToByte(sum >> (kWeightBits + kFilteredBits));
    }
}

void SeparableResampler::ConvertRow(uint8_t* dst, const int16_t* r) const {
    for (ptrdiff_t i = 0; i < dstWidth * kChannels; ++i) {
        // Even a single row needs the clamp, because the horizontal pass may have overshot.
        dst[i] = ClampToByte(r[i] >> kFilteredBits);
    }
}

// With the plain kernels, because these rows have no third pixel to spare after the last sample.
void SeparableResampler::ResizeBilinear(const uint8_t* src, uint8_t* dst) const {
    const ptrdiff_t stride = srcWidth * kChannels;
    for (int32_t k = 0; k < dstHeight; ++k) {
        // Only the two middle taps matter for a bilinear row. Outside the first and last centres
        // they are the same row, so the fraction has no effect there.
        const TapRows under = RowsUnder(k);
        const RowPair pair{src + under[1] * stride, src + under[2] * stride, rows.Fractions()[k]};
        ResampleBilinearRow(PlainKernels(), pair, columns, columnEdge1, srcWidth - 1,
                            dst + k * kChannels * dstWidth);
    }
}

}  // namespace Ovscale
