/*
 * Turns pixels into fields that tell which way the picture changes. MeasureCentres rates the
 * middle of each square of four pixels, SumCentres gathers the four centres around a vertex, and
 * InterpolateCells spreads the vertices over the positions between them. DropWeakValues sets small
 * values to zero. Blocks may overlap at the end of a row, so doing a position twice must give the
 * same result.
 */
#include "engine/avx2/avx2_kernels.h"
#include "engine/avx2/vectors.h"

// In a row of a field, each word holds the two lattice positions of one cell.
namespace Ovscale {
namespace {

Words ClampDirection(Words value) {
    return Clamp(value, -kMaxDirection, kMaxDirection);
}

}  // namespace

void Avx2Kernels::MeasureIntensities(const DoublerTables& tables, const uint8_t* pixels,
                                     uint8_t* intensities, int32_t count) const {
    if (count < kWords) return Kernels::MeasureIntensities(tables, pixels, intensities, count);
    ForEachBlock(count, kWords, [=](ptrdiff_t x) {
        Words sum{};
        for (int c = 0; c < kChannels; ++c) {
            sum += LoadEvery<kChannels>(pixels + x * kChannels + c);
        }
        // The largest sum, 3 * 255 = 765, gives 255 and fits a byte. The division rounds down: 10,
        // 20 and 31 give 20.
        StoreValues(intensities + x, sum / 3);
    });
}

void Avx2Kernels::MeasureCentres(const uint8_t* top, const uint8_t* bottom, int8_t* axis,
                                 int8_t* diagonal, int32_t count) const {
    if (count < kWords) return Kernels::MeasureCentres(top, bottom, axis, diagonal, count);
    ForEachBlock(count, kWords, [=](ptrdiff_t x) {
        Words down{};
        Words across{};
        Words falling{};
        Words rising{};
        // One turn for each channel. The strongest change in any channel counts, so an edge
        // between colours of equal brightness is still seen.
        for (ptrdiff_t left = x * kChannels; left < (x + 1) * kChannels; ++left) {
            const ptrdiff_t right = left + kChannels;
            const Words fall =
                LoadEvery<kChannels>(top + left) - LoadEvery<kChannels>(bottom + right);
            const Words rise =
                LoadEvery<kChannels>(top + right) - LoadEvery<kChannels>(bottom + left);
            // The sum of the two diagonal differences is the top pair minus the bottom pair, and
            // their difference is the left pair minus the right pair. With 100 above and 0 below,
            // both are 100, so down is 200 and across is 0.
            down = Max(down, Abs(fall + rise));
            across = Max(across, Abs(fall - rise));
            falling = Max(falling, Abs(fall));
            rising = Max(rising, Abs(rise));
        }
        // Positive where the change from top to bottom outweighs the one from left to right.
        Store(axis + 2 * x, JoinBytes(Words{}, ClampDirection(down - across)));
        // Doubled because one diagonal difference reaches 255 where down and across reach 510. A
        // lone 90 at the top left gives fall 90 and rise 0, so -180 before clamping, and 0 on the
        // axis.
        Store(diagonal + 2 * x, JoinBytes(Words{}, ClampDirection(2 * (rising - falling))));
    });
}

void Avx2Kernels::SumCentres(int8_t* vertices, ptrdiff_t stride, int32_t count) const {
    if (count < kWords) return Kernels::SumCentres(vertices, stride, count);
    ForEachBlock(count, kWords, [=](ptrdiff_t x) {
        const int8_t* above = vertices + 2 * x - stride;
        const int8_t* below = vertices + 2 * x + stride;
        // The odd bytes at 2x + 1 and 2x + 3, above and below, surround the vertex at 2x + 2. They
        // are added as words, so the sum cannot overflow before it is clamped.
        const Words sum = LoadOdd(above) + LoadOdd(above + 2) + LoadOdd(below) + LoadOdd(below + 2);
        // Starts at an odd position, so the zeros fall between the vertices and the sums on them.
        Store(vertices + 2 * x + 1, JoinBytes(Words{}, ClampDirection(sum)));
    });
}

void Avx2Kernels::InterpolateCells(int8_t* vertices, ptrdiff_t stride, int32_t count) const {
    if (count < kWords) return Kernels::InterpolateCells(vertices, stride, count);
    ForEachBlock(count, kWords, [=](ptrdiff_t x) {
        int8_t* top = vertices + 2 * x;
        const int8_t* bottom = top + 2 * stride;
        const Words corner = LoadEven(top);
        const Words topSum = corner + LoadEven(top + 2);
        const Words leftSum = corner + LoadEven(bottom);
        const Words sum = topSum + LoadEven(bottom) + LoadEven(bottom + 2);
        // Puts the corner back unchanged, which is why an overlapping block still reads the true
        // vertices. The shifts round down, so a sum of -3 becomes -2.
        Store(top, JoinBytes(corner, topSum >> 1));
        Store(top + stride, JoinBytes(leftSum >> 1, sum >> 2));
    });
}

void Avx2Kernels::DropWeakValues(int8_t* values, int32_t count, int threshold) const {
    if (count < kBytes) return Kernels::DropWeakValues(values, count, threshold);
    ForEachBlock(count, kBytes, [=](ptrdiff_t i) {
        const auto block = Load<SignedBytes>(values + i);
        // The comparison gives all ones or all zeros for each byte, which keeps or clears it: at a
        // threshold of 12, -12 stays and 11 becomes 0. The threshold must fit a signed byte.
        Store(values + i, block & (Abs(block) >= static_cast<int8_t>(threshold)));
    });
}

}  // namespace Ovscale
