#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Every image in the engine is interleaved 8-bit RGB, top row first, with no gap between rows.
namespace Ovscale {

constexpr ptrdiff_t kChannels = 3;

// Both effect levels run from 0 to 255.
constexpr uint8_t kDefaultLevel = 127;

// 64 bits wide, for an image that may be too large to exist.
constexpr uint64_t ImageBytes(uint64_t width, uint64_t height) {
    return width * height * kChannels;
}

inline uint8_t ClampToByte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

inline uint8_t Mean(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a + b) >> 1);
}

inline void CopyPixel(uint8_t* dst, const uint8_t* src) {
    std::memcpy(dst, src, kChannels);
}

inline void MeanPixel(uint8_t* dst, const uint8_t* a, const uint8_t* b) {
    for (int c = 0; c < kChannels; ++c) {
        dst[c] = Mean(a[c], b[c]);
    }
}

// Copies the one-pixel frame of an image and calls `filterRun(offset)` for each row inside it,
// with the byte offset of the first of that row's `width` - 2 inner pixels.
template <class FilterRun>
void FilterInsideFrame(uint8_t* dst, const uint8_t* src, int32_t width, int32_t height,
                       FilterRun filterRun) {
    const ptrdiff_t stride = width * kChannels;
    std::memcpy(dst, src, stride);
    for (int32_t y = 1; y < height - 1; ++y) {
        const ptrdiff_t first = y * stride;
        const ptrdiff_t last = first + stride - kChannels;
        CopyPixel(dst + first, src + first);
        filterRun(first + kChannels);
        CopyPixel(dst + last, src + last);
    }
    std::memcpy(dst + (height - 1) * stride, src + (height - 1) * stride, stride);
}

}  // namespace Ovscale
