/*
 * Resamples one destination row by blending two source rows and then two neighbouring columns, all
 * in integers. ResampleBilinearRow splits the row in three: the ends repeat one pixel, and only
 * the middle goes to BlendColumns, which needs a valid pixel on both sides.
 */
#include "engine/bilinear.h"

#include "engine/pixels.h"

namespace Ovscale {
namespace {

// The weights of each blend sum to 256, so a flat area keeps its value.
int Blend(int first, int second, int fraction) {
    return first * (256 - fraction) + second * fraction;
}

int BlendRows(const RowPair& rows, ptrdiff_t offset) {
    return Blend(rows.upper[offset], rows.lower[offset], rows.fraction);
}

void RepeatPixel(const RowPair& rows, int32_t pixel, uint8_t* dst, int32_t count) {
    for (ptrdiff_t i = 0; i < count * kChannels; ++i) {
        dst[i] = static_cast<uint8_t>(BlendRows(rows, pixel * kChannels + i % kChannels) >> 8);
    }
}

}  // namespace

void Kernels::BlendColumns(RowPair rows, const int32_t* offsets, const uint8_t* fractions,
                           uint8_t* dst, int32_t count) const {
    for (int32_t i = 0; i < count; ++i, dst += kChannels) {
        const int32_t offset = offsets[i];
        const int fraction = fractions[i];
        for (int c = 0; c < kChannels; ++c) {
            const int left = BlendRows(rows, offset + c);
            // The right pixel is read even when the fraction is 0, so an offset must never name
            // the last pixel of a row.
            const int right = BlendRows(rows, offset + kChannels + c);
            // Two blends scale by 256 each: a flat 200 becomes 51200, then 13107200, and the shift
            // by 16 restores 200.
            dst[c] = static_cast<uint8_t>(Blend(left, right, fraction) >> 16);
        }
    }
}

void ResampleBilinearRow(const Kernels& kernels, const RowPair& rows, const CoordinateMap& columns,
                         int32_t columnBorder, int32_t borderPixel, uint8_t* dst) {
    const int32_t first = columns.FirstReaching(0);
    RepeatPixel(rows, 0, dst, first);
    // Offsets before `first` are negative and would read ahead of the row. columnBorder must not
    // be less than `first`.
    kernels.BlendColumns(rows, columns.Offsets() + first, columns.Fractions() + first,
                         dst + first * kChannels, columnBorder - first);
    RepeatPixel(rows, borderPixel, dst + columnBorder * kChannels, columns.Size() - columnBorder);
}

}  // namespace Ovscale
