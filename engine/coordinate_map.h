#pragma once

#include <cstdint>

#include "engine/buffer.h"
#include "engine/pixels.h"

namespace Ovscale {

// Where the destination pixels of one axis sample a source that has been enlarged `factor` times,
// with the centres of source and destination aligned.
class CoordinateMap {
public:
    // The longest enlarged side whose offsets fit their type.
    static constexpr int32_t kMaxSide = INT32_MAX / kChannels;

    // The sample point of destination pixel `i`, in destination pixels from the centre of the
    // first source pixel. Rearranging this, or its callers' arithmetic, changes the output.
    static double SamplePoint(int32_t i, int32_t srcSize, int32_t dstSize) {
        return i + (static_cast<double>(dstSize) / srcSize - 1) * -0.5;
    }

    bool Build(int32_t srcSize, int32_t dstSize, int32_t factor);
    void Release() { *this = {}; }

    int32_t Size() const { return size; }
    // The pixel at or before the sample point; -1 before the image.
    int32_t Pixel(int32_t i) const { return static_cast<int32_t>(offsets[i] / kChannels); }
    // The first destination pixel that samples `pixel` or a later one; Size() when none does.
    int32_t FirstReaching(int32_t pixel) const;

    const int32_t* Offsets() const { return offsets.get(); }
    const uint8_t* Fractions() const { return fractions.get(); }

private:
    int32_t size = 0;
    Buffer<int32_t> offsets;    // Pixel(i) in bytes; never decreasing
    Buffer<uint8_t> fractions;  // how far past it the sample point lies, in 1/256
};

}  // namespace Ovscale
