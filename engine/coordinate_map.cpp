/*
 * Tabulates, for one axis, the source pixel and the fraction at which each destination pixel
 * samples, and searches that table.
 */
#include "engine/coordinate_map.h"

#include <algorithm>

namespace Ovscale {

bool CoordinateMap::Build(int32_t srcSize, int32_t dstSize, int32_t factor) {
    Release();
    // Dividing the limit keeps srcSize * factor from overflowing; factor must be at least 1.
    if (srcSize < 1 || dstSize < 1 || srcSize > kMaxSide / factor) return false;
    if (!AllocateBuffer(offsets, dstSize) || !AllocateBuffer(fractions, dstSize)) return false;
    size = dstSize;

    const double step = static_cast<double>(factor) * srcSize / dstSize;
    for (int32_t i = 0; i < dstSize; ++i) {
        const double position = SamplePoint(i, srcSize, dstSize) * step;
        // Enlarging 4 pixels by 2 for a target of 6, i = 0 lies at -0.33. A plain cast would make
        // that pixel 0, not -1. For i = 2 the position is 2.33: pixel 2, fraction 85.
        const int32_t pixel = position < 0 ? -1 : static_cast<int32_t>(position);
        offsets[i] = static_cast<int32_t>(pixel * kChannels);
        fractions[i] = position < 0 ? 0 : static_cast<uint8_t>((position - pixel) * 256);
    }
    return true;
}

int32_t CoordinateMap::FirstReaching(int32_t pixel) const {
    const int32_t* first = std::lower_bound(Offsets(), Offsets() + size, pixel * kChannels);
    return static_cast<int32_t>(first - Offsets());
}

}  // namespace Ovscale
