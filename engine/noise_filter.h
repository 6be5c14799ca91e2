#pragma once

#include <cstdint>

#include "engine/buffer.h"
#include "engine/kernels.h"
#include "engine/pixels.h"
#include "engine/tables.h"

namespace Ovscale {

// Moves each value toward a mean of its 3 x 3 neighbourhood in which only neighbours of a like
// value and a like surrounding count, so that edges and strong details pass unchanged.
class NoiseFilter {
public:
    explicit NoiseFilter(const Kernels& kernels) : kernels(kernels) {}

    void SetLevel(uint8_t newLevel) { level = newLevel; }
    bool Allocate(int64_t pixels);
    void ReleaseBuffers();

    // For an image of at least 4 x 4 and at most the allocated pixels. Its frame is only copied.
    bool Filter(const uint8_t* src, uint8_t* dst, int32_t width, int32_t rows);

private:
    bool ComputeGradients(const uint8_t* image, int32_t width, int32_t rows);

    const Kernels& kernels;
    uint8_t level = kDefaultLevel;
    // Laid out like the image, from -510 to 510.
    Buffer<int16_t> gradientA;  // above + below - left - right
    Buffer<int16_t> gradientB;  // the falling diagonal's neighbours - the rising one's
    NoiseTables tables;
};

}  // namespace Ovscale
