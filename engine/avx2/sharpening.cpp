/*
 * Sharpens one row of pixels by moving each channel value according to its slopes and second
 * differences. ComputeChange does the arithmetic for both kernels; they differ in their rule, in
 * whether pixel classes take part, and in how they pass over flat areas. Source and destination
 * must be separate, because neighbours are read from the source while results are written, and an
 * overlapping last block computes some values again. ComputeChange does not mask flat lanes, so
 * its callers have to.
 */
#include "engine/sharpening.h"

#include "engine/avx2/avx2_kernels.h"
#include "engine/avx2/vectors.h"

namespace Ovscale {
namespace {

// Sixteen neighbouring values, of whichever channels, and their slopes.
struct Block {
    const uint8_t* address;
    ptrdiff_t stride;

    Words At(ptrdiff_t dx, ptrdiff_t dy) const {
        return LoadValues(address + dy * stride + dx * kChannels);
    }
    // Halved differences of bytes lie in -127 to 127, so the sum of both squares is at most 32258
    // and still fits a signed word.
    Words SlopeX() const { return (At(1, 0) - At(-1, 0)) / 2; }
    Words SlopeY() const { return (At(0, 1) - At(0, -1)) / 2; }
    Words IsSteep(const SharpenRule& rule) const {
        return Max(Abs(SlopeX()), Abs(SlopeY())) > AllWords(rule.flatSlope);
    }
};

// The same test on twice as many values, to pass over flat areas.
uint32_t SteepBits(const uint8_t* values, ptrdiff_t stride, const SharpenRule& rule) {
    const auto difference = [values](ptrdiff_t step) {
        const auto a = Load<Bytes>(values - step);
        const auto b = Load<Bytes>(values + step);
        // The larger minus the smaller is the absolute difference, which cannot wrap in unsigned
        // bytes.
        return Max(a, b) - Min(a, b);
    };
    // The slope is half the difference, rounded towards zero. With a flatSlope of 3, a difference
    // of 7 gives slope 3 and is flat, while 8 gives 4 and is steep.
    const auto flatDifference = static_cast<uint8_t>(2 * rule.flatSlope + 1);
    return ~Bits(Max(difference(kChannels), difference(stride)) <= flatDifference);
}

// How far a pass moves each value. The lanes of the mask `crossing` get no curvature and half the
// shock. Flat lanes come out as rubbish.
Words ComputeChange(const DoublerTables& tables, const SharpenRule& rule, const Block& block,
                    int strength, Words crossing) {
    const Words x = block.SlopeX();
    const Words y = block.SlopeY();
    const Words bendX = block.At(-1, 0) + block.At(1, 0) - 2 * block.At(0, 0);
    const Words bendY = block.At(0, -1) + block.At(0, 1) - 2 * block.At(0, 0);
    const Words twist = (block.At(1, 1) + block.At(-1, -1) - block.At(-1, 1) - block.At(1, -1)) / 4;

    // With n = x * x + y * y and the plain kernel's names, `across` is n * bendY + skew and `along`
    // is n * bendX - skew. Every factor fits a word.
    const Wide factors = JoinWords(x * x, 2 * x * y);
    const Wide bends = JoinWords(bendX, bendY);
    const Wide skewBends = JoinWords(bendX - bendY, twist);
    // The upper word of each lane is zero, so the dot product with `bends` yields n * bendX alone.
    // Shifting n up by 16 bits selects bendY instead.
    const Wide squares = WidenUnsigned(x * x + y * y);
    const Wide crossings = JoinWords(crossing, crossing);

    const auto change = [&](Longs Wide::*half) {
        const Longs n = squares.*half;
        const Longs skew = DotProduct(factors.*half, skewBends.*half);
        const Longs along = DotProduct(n, bends.*half) - skew;
        const Longs across = DotProduct(n << 16, bends.*half) + skew;

        // n is the index itself, so the table must reach 32258. Each entry packs two factors: the
        // lower word scales the curvature, the upper one the shock.
        const auto entry = As<Longs>(_mm256_i32gather_epi32(tables.gradientTable, Raw(n), 4));
        const Longs curvature = (along / 64 * (entry & 0xFFFF)) >> 10;
        // Only the upper word of the multiplier is set, so the entry's lower word adds nothing to
        // the shock.
        Longs shock = DotProduct(entry, Longs{} + (strength << 16)) >> kShockShift;
        shock &= Abs(across) > rule.deadBand;
        // The lower word cannot upset this comparison: an entry reaches minCurve << 16 exactly
        // when its upper word reaches minCurve.
        if (rule.minCurve > 0) shock &= entry >= rule.minCurve << 16;
        // A crossing lane is -1, so its negation shifts the shock right by one. The shock then
        // takes the sign of `across`, and becomes 0 where that is 0.
        shock = As<Longs>(_mm256_sign_epi32(Raw(shock >> -(crossings.*half)), Raw(across)));
        return ((curvature & ~(crossings.*half)) - shock) / 256;
    };
    return Narrow(change(&Wide::low), change(&Wide::high));
}

Words Is(Words classes, PixelClass pixelClass) {
    return classes == static_cast<int16_t>(pixelClass);
}

Words SharpenBlockByClass(const DoublerTables& tables, const Block& block, Words classes,
                          int strength) {
    const Words value = block.At(0, 0);
    const Words horizontal = Is(classes, PixelClass::Horizontal);
    const Words straight = horizontal | Is(classes, PixelClass::Vertical);
    // Compares across the edge: with the rows above and below for a horizontal one, otherwise with
    // the pixels to the left and right.
    const Words before = horizontal ? block.At(0, -1) : block.At(-1, 0);
    const Words after = horizontal ? block.At(0, 1) : block.At(1, 0);
    // Neighbours too close for a slope have no value between them, so their order is of no account.
    const Words low = Min(before, after);
    const Words high = Max(before, after);
    // A value that is already level with or beyond both neighbours stays as it is. Between 100 and
    // 180, a value of 180 is left alone, but 150 may move.
    const Words outside = straight & ((value <= low) | (value >= high));
    const Words moves = block.IsSteep(kByClassRule) & ~Is(classes, PixelClass::Flat) & ~outside;
    if (Bits(moves) == 0) return value;

    const Words crossing = Is(classes, PixelClass::Crossing);
    const Words moved =
        value + (ComputeChange(tables, kByClassRule, block, strength, crossing) & moves);
    // The clamp keeps a straight edge from overshooting: between 100 and 180, a result of 200
    // becomes 180. It skips lanes that did not move, since an untouched 200 there must remain 200.
    return straight & moves ? Min(Max(moved, low), high) : moved;
}

// The values of sixteen pixels fill three blocks; this finds each value's pixel.
constexpr Words kPixelOfValue[kChannels] = {
    {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
    {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10},
    {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15},
};

}  // namespace

void Avx2Kernels::SharpenByClass(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                                 const PixelClass* classes, uint8_t* dst, int32_t count,
                                 int strength) const {
    if (count < kWords) {
        return Kernels::SharpenByClass(tables, src, stride, classes, dst, count, strength);
    }
    ForEachBlock(count, kWords, [=, &tables](ptrdiff_t x) {
        // Pick cannot cross between vector halves, so each half needs all sixteen classes.
        const Words pixelClasses = LoadIntoBothHalves(classes + x);
        const bool allFlat = Bits(pixelClasses != 0) == 0;
        for (int part = 0; part < kChannels; ++part) {
            const ptrdiff_t i = x * kChannels + part * kWords;
            if (allFlat) {
                StoreHalf(dst + i, LoadHalf(src + i));
                continue;
            }
            // The upper byte of each index word is 0 and fetches the class of pixel 0, which the
            // mask removes.
            const Words valueClasses = Pick(pixelClasses, kPixelOfValue[part]) & 255;
            StoreValues(dst + i,
                        SharpenBlockByClass(tables, {src + i, stride}, valueClasses, strength));
        }
    });
}

void Avx2Kernels::SharpenAlike(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                               uint8_t* dst, int32_t count, int strength) const {
    if (count * kChannels < kBytes) {
        return Kernels::SharpenAlike(tables, src, stride, dst, count, strength);
    }
    ForEachBlock(count * kChannels, kBytes, [=, &tables](ptrdiff_t i) {
        // Copies all 32 values first, so that only the halves with a steep value need computing.
        Store(dst + i, Load<Bytes>(src + i));
        for (uint32_t steep = SteepBits(src + i, stride, kAlikeRule); steep != 0;
             steep >>= kWords, i += kWords) {
            // The loop still advances to the upper half after this. It ends early when no steep
            // bits remain there.
            if ((steep & 0xFFFF) == 0) continue;
            const Block block{src + i, stride};
            const Words change = ComputeChange(tables, kAlikeRule, block, strength, Words{});
            StoreValues(dst + i, block.At(0, 0) + (change & block.IsSteep(kAlikeRule)));
        }
    });
}

}  // namespace Ovscale
