/*
 * Sharpens an image value by value from its eight neighbours, each channel on its own. The two
 * Dir8Doubler methods check their pointers and hand runs of width - 2 pixels to a kernel, which
 * keeps flat values and gets the change of the others from ComputeTerms. One kernel goes by the
 * class of each pixel and holds straight edges between their neighbours; the other treats all
 * pixels alike and limits the result only to a byte. Source and destination must be separate
 * images, since later values still read the unsharpened neighbours.
 */
#include "engine/sharpening.h"

#include <algorithm>
#include <cstdlib>

#include "engine/dir8_doubler.h"

namespace Ovscale {
namespace {

// Half the central differences at one value, from -127 to 127.
struct Slopes {
    int x;
    int y;

    Slopes(const uint8_t* value, ptrdiff_t stride)
        : x((value[kChannels] - value[-kChannels]) / 2), y((value[stride] - value[-stride]) / 2) {}

    bool AreFlat(const SharpenRule& rule) const {
        return std::max(std::abs(x), std::abs(y)) <= rule.flatSlope;
    }
};

// In 1/256 of a level.
struct Terms {
    int curvature;
    int shock;
};

// The slopes must not be flat under the rule: that keeps the gradient at 2 or more, clear of the
// first two entries of the reciprocal table. The index into sqrtTable is at most 2 * 127 * 127 =
// 32258, inside its 32769 entries.
inline Terms ComputeTerms(const DoublerTables& tables, const SharpenRule& rule,
                          const uint8_t* value, ptrdiff_t stride, Slopes slopes, int strength) {
    const uint8_t* above = value - stride;
    const uint8_t* below = value + stride;
    const int bendX = value[-kChannels] + value[kChannels] - 2 * *value;
    const int bendY = *above + *below - 2 * *value;
    const int twist =
        (below[kChannels] + above[-kChannels] - below[-kChannels] - above[kChannels]) / 4;

    // The second derivatives along and across the edge, times the gradient's length squared.
    const int xSquared = slopes.x * slopes.x;
    const int ySquared = slopes.y * slopes.y;
    const int cross = 2 * slopes.x * slopes.y * twist;
    const int along = ySquared * bendX + xSquared * bendY - cross;
    const int across = xSquared * bendX + ySquared * bendY + cross;

    const int gradient = tables.sqrtTable[xSquared + ySquared];
    const int curve = tables.strengthCurve[gradient];
    // With a minCurve of 16 the shock sets in at a gradient of 29, where the curve gives 17; at 28
    // it gives 15.
    const bool shocks = curve >= rule.minCurve && std::abs(across) > rule.deadBand;
    const int shock = shocks ? (curve * strength) >> kShockShift : 0;
    // The product comes to about along / gradient; dividing by 64 first keeps it within 32 bits.
    // With slopes 10 and 0 and a bendY of 4, along is 400, and 6 * 6553 >> 10 gives 38. The shock
    // takes the sign of the bend, so subtracting it darkens the foot of an edge and brightens its
    // top.
    return {(along / 64 * tables.reciprocalTable[gradient]) >> 10, across > 0 ? shock : -shock};
}

uint8_t SharpenValueByClass(const DoublerTables& tables, const uint8_t* value, ptrdiff_t stride,
                            PixelClass pixelClass, int strength) {
    const Slopes slopes(value, stride);
    if (slopes.AreFlat(kByClassRule)) return *value;

    // On a straight edge the value must lie, and stays, between its neighbours across the edge.
    int low = 0;
    int high = 255;
    if (pixelClass == PixelClass::Horizontal || pixelClass == PixelClass::Vertical) {
        const bool isHorizontal = pixelClass == PixelClass::Horizontal;
        const ptrdiff_t step = isHorizontal ? stride : kChannels;
        const ptrdiff_t uphill = (isHorizontal ? slopes.y : slopes.x) >= 0 ? step : -step;
        low = value[-uphill];
        high = value[uphill];
        // This also turns back when low is not below high, which a slope cut to 0 allows, so
        // std::clamp gets an ordered pair.
        if (*value <= low || *value >= high) return *value;
    }

    // Smoothing would round a crossing off, so it gets none, and half the shock.
    const Terms terms = ComputeTerms(tables, kByClassRule, value, stride, slopes, strength);
    const int change =
        pixelClass == PixelClass::Crossing ? -terms.shock / 2 : terms.curvature - terms.shock;
    // The division rounds toward zero, so a change smaller than 256 either way leaves the value as
    // it is.
    return static_cast<uint8_t>(std::clamp(*value + change / 256, low, high));
}

}  // namespace

void Kernels::SharpenByClass(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                             const PixelClass* classes, uint8_t* dst, int32_t count,
                             int strength) const {
    for (int32_t i = 0; i < count; ++i, src += kChannels, dst += kChannels) {
        if (classes[i] == PixelClass::Flat) {
            CopyPixel(dst, src);
            continue;
        }
        for (int c = 0; c < kChannels; ++c) {
            dst[c] = SharpenValueByClass(tables, src + c, stride, classes[i], strength);
        }
    }
}

void Kernels::SharpenAlike(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                           uint8_t* dst, int32_t count, int strength) const {
    for (ptrdiff_t i = 0; i < count * kChannels; ++i) {
        const Slopes slopes(src + i, stride);
        if (slopes.AreFlat(kAlikeRule)) {
            dst[i] = src[i];
            continue;
        }
        const Terms terms = ComputeTerms(tables, kAlikeRule, src + i, stride, slopes, strength);
        dst[i] = ClampToByte(src[i] + (terms.curvature - terms.shock) / 256);
    }
}

bool Dir8Doubler::SharpenClassAware(uint8_t* dst, const uint8_t* src, int32_t width, int32_t height,
                                    int level) const {
    if (!dst || !src || !classMap) return false;
    FilterInsideFrame(dst, src, width, height, [&](ptrdiff_t offset) {
        // The offset counts bytes, the class map pixels.
        kernels.SharpenByClass(tables, src + offset, width * kChannels,
                               &classMap[offset / kChannels], dst + offset, width - 2, level);
    });
    return true;
}

bool Dir8Doubler::Sharpen(uint8_t* dst, const uint8_t* src, int32_t width, int32_t height,
                          int level) const {
    if (!dst || !src) return false;
    // Multiplying first makes a level of 5 give 7, not 5.
    const int strength = level * 3 / 2;
    FilterInsideFrame(dst, src, width, height, [&](ptrdiff_t offset) {
        kernels.SharpenAlike(tables, src + offset, width * kChannels, dst + offset, width - 2,
                             strength);
    });
    return true;
}

}  // namespace Ovscale
