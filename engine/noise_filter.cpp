/*
 * Reduces noise by moving each channel value toward a weighted mean of its 3 x 3 neighbourhood,
 * where the weights depend on differences in value and in two local gradients. Filter has
 * ComputeGradients measure the whole image first, because Denoise also reads the gradients of the
 * row below. Allocate must have provided arrays large enough for the image, except at level 0,
 * where Filter just copies.
 */
#include "engine/noise_filter.h"

#include <algorithm>
#include <cstring>

namespace Ovscale {
namespace {

constexpr int32_t kMinSide = 4;

// `left` and `right` lead to the neighbouring pixels; they are 0 where the image ends.
void MeasurePixel(const uint8_t* above, const uint8_t* row, const uint8_t* below, ptrdiff_t left,
                  ptrdiff_t right, int16_t* gradientA, int16_t* gradientB) {
    // Both gradients are 0 on flat areas and even ramps, so they respond to bends and corners, not
    // to slope. They range from -510 to 510.
    for (int c = 0; c < kChannels; ++c) {
        const ptrdiff_t l = c + left;
        const ptrdiff_t r = c + right;
        gradientA[c] = static_cast<int16_t>(above[c] + below[c] - row[l] - row[r]);
        gradientB[c] = static_cast<int16_t>(above[l] + below[r] - above[r] - below[l]);
    }
}

// The centre is its own neighbour, with the full weight of 255 * 255.
int WeightedMean(const NoiseTables& tables, const NoiseSite& site, ptrdiff_t centre) {
    int sum = 0;
    int weights = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // `centre` counts bytes, not pixels, so a step of kChannels compares a channel with
            // the same channel next door.
            const ptrdiff_t i = centre + dy * site.stride + dx * kChannels;
            const int difference = site.values[centre] - site.values[i];
            const int a = site.gradientA[centre] - site.gradientA[i];
            const int b = site.gradientB[centre] - site.gradientB[i];
            const int weight =
                tables.rangeWeight[NoiseTables::kNoDifference + difference] *
                tables.gradientWeight[(a * a + b * b) >> NoiseTables::kDistanceShift];
            sum += site.values[i] * weight;
            weights += weight;
        }
    }
    // The centre's own weight keeps the divisor above 0.
    return sum / weights;
}

}  // namespace

void Kernels::MeasureGradients(const uint8_t* above, const uint8_t* row, const uint8_t* below,
                               int16_t* gradientA, int16_t* gradientB, int32_t count) const {
    for (ptrdiff_t i = 0; i < count * kChannels; i += kChannels) {
        MeasurePixel(above + i, row + i, below + i, -kChannels, kChannels, gradientA + i,
                     gradientB + i);
    }
}

void Kernels::Denoise(const NoiseTables& tables, NoiseSite site, uint8_t* dst, int32_t count,
                      int level) const {
    // Neighbours are read from the source throughout, so `dst` must be another buffer, or filtered
    // values would enter later means.
    for (ptrdiff_t i = 0; i < count * kChannels; ++i) {
        const int value = site.values[i];
        // With value 100, mean 110 and level 128, the pull is 1280 and the result 100 + 1281 / 256
        // = 105. The division drops the fraction, toward the old value on both sides.
        const int pull = (WeightedMean(tables, site, i) - value) * level;
        // The result lies between the value and the mean, so it needs no clamp.
        dst[i] = static_cast<uint8_t>(value + (pull >= 0 ? pull + 1 : pull) / 256);
    }
}

bool NoiseFilter::Allocate(int64_t pixels) {
    if (pixels < 1) return false;
    // The old arrays go first, so that old and new ones never take up memory together.
    ReleaseBuffers();
    const uint64_t entries = ImageBytes(pixels, 1);
    return AllocateBuffer(gradientA, entries) && AllocateBuffer(gradientB, entries);
}

void NoiseFilter::ReleaseBuffers() {
    gradientA.reset();
    gradientB.reset();
}

bool NoiseFilter::ComputeGradients(const uint8_t* image, int32_t width, int32_t rows) {
    if (!image) return false;
    const ptrdiff_t stride = width * kChannels;
    const ptrdiff_t last = stride - kChannels;
    for (int32_t y = 0; y < rows; ++y) {
        // The first and last rows stand in for their missing neighbours, as the offset of 0 does
        // at both ends of a row.
        const uint8_t* above = image + std::max(y - 1, 0) * stride;
        const uint8_t* row = image + y * stride;
        const uint8_t* below = image + std::min(y + 1, rows - 1) * stride;
        int16_t* a = gradientA.get() + y * stride;
        int16_t* b = gradientB.get() + y * stride;
        MeasurePixel(above, row, below, 0, kChannels, a, b);
        kernels.MeasureGradients(above + kChannels, row + kChannels, below + kChannels,
                                 a + kChannels, b + kChannels, width - 2);
        MeasurePixel(above + last, row + last, below + last, -kChannels, 0, a + last, b + last);
    }
    return true;
}

bool NoiseFilter::Filter(const uint8_t* src, uint8_t* dst, int32_t width, int32_t rows) {
    if (!src || !dst || width < kMinSide || rows < kMinSide) return false;
    const ptrdiff_t stride = width * kChannels;
    // Needs no gradients, so this also works before Allocate.
    if (level == 0) {
        std::memcpy(dst, src, rows * stride);
        return true;
    }
    ComputeGradients(src, width, rows);
    // Denoise reads neighbours on all sides, so it gets only the width - 2 inner pixels of a row.
    FilterInsideFrame(dst, src, width, rows, [&](ptrdiff_t offset) {
        const NoiseSite site{src + offset, &gradientA[offset], &gradientB[offset], stride};
        kernels.Denoise(tables, site, dst + offset, width - 2, level);
    });
    return true;
}

}  // namespace Ovscale
