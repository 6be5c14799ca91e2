/*
 * Sifts lattice centres by the signs of the directions around them, and merges the two direction
 * fields into one class per position. The tagging kernels test sixteen centres at once and pass
 * each lane that survives to a scalar routine, while Classify settles 32 positions by itself.
 * Classify keeps a Crossing it finds in the map, so those tags must be there before it runs. Rows
 * shorter than one block go to the plain kernels.
 */
#include "engine/pixel_classes.h"

#include "engine/avx2/avx2_kernels.h"
#include "engine/avx2/vectors.h"

// Crossings are rare. The kernels that tag them only sift out the centres that may be one, and
// hand those to the plain tests.
namespace Ovscale {
namespace {

SignedBytes All(PixelClass pixelClass) {
    return SignedBytes{} + static_cast<int8_t>(pixelClass);
}

// One field at sixteen centres and at the centres of the cells next to them.
struct Neighbourhood {
    Words centre;
    Words left;
    Words right;
    Words above;
    Words below;
};

// Reads from one position before `centres`, which is still in the same cell.
Neighbourhood LoadAround(const int8_t* centres, ptrdiff_t stride) {
    // LoadOdd keeps the upper byte of each word, so starting one byte early puts the centre at
    // `centres + 2 * k` in lane k. The 32 bytes then end exactly on the sixteenth centre.
    const int8_t* cells = centres - 1;
    return {LoadOdd(cells), LoadOdd(cells - 2), LoadOdd(cells + 2), LoadOdd(cells - 2 * stride),
            LoadOdd(cells + 2 * stride)};
}

Words AreOpposite(Words a, Words b, Words threshold) {
    // With a threshold of 63, the values 80 and -70 are opposite but 80 and -60 are not. The order
    // of the two does not matter.
    return (Max(a, b) > threshold) & (Min(a, b) < -threshold);
}

}  // namespace

void Avx2Kernels::TagRawCrossings(Centre centre, int32_t count) const {
    if (count < kWords) return Kernels::TagRawCrossings(centre, count);
    const Words threshold = AllWords(centre.threshold);
    ForEachBlock(count, kWords, [=](ptrdiff_t x) {
        const Neighbourhood axis = LoadAround(centre.axis + 2 * x, centre.stride);
        const Neighbourhood diagonal = LoadAround(centre.diagonal + 2 * x, centre.stride);
        Words mayCross = (Abs(diagonal.centre) > threshold) &
                         (Max(axis.left, axis.right) > threshold) &
                         (Min(axis.above, axis.below) < -threshold);
        // A diagonal that opposes one of its four neighbours qualifies without any help from the
        // axis field.
        mayCross |= AreOpposite(diagonal.centre, diagonal.left, threshold) |
                    AreOpposite(diagonal.centre, diagonal.right, threshold) |
                    AreOpposite(diagonal.centre, diagonal.above, threshold) |
                    AreOpposite(diagonal.centre, diagonal.below, threshold);
        ForEachLane(mayCross, [&](ptrdiff_t i) { TagRawCrossing(centre, x + i); });
    });
}

void Avx2Kernels::TagTips(Centre centre, int32_t count) const {
    if (count < kWords) return Kernels::TagTips(centre, count);
    const Words threshold = AllWords(centre.threshold);
    ForEachBlock(count, kWords, [=](ptrdiff_t x) {
        const Neighbourhood diagonal = LoadAround(centre.diagonal + 2 * x, centre.stride);
        ForEachLane(AreOpposite(diagonal.left, diagonal.right, threshold) |
                        AreOpposite(diagonal.above, diagonal.below, threshold),
                    [&](ptrdiff_t i) { TagTip(centre, x + i); });
    });
}

void Avx2Kernels::Classify(const int8_t* axis, const int8_t* diagonal, PixelClass* classes,
                           int32_t count) const {
    if (count < kBytes) return Kernels::Classify(axis, diagonal, classes, count);
    ForEachBlock(count, kBytes, [=](ptrdiff_t i) {
        const auto given = Load<SignedBytes>(classes + i);
        const auto axes = Load<SignedBytes>(axis + i);
        SignedBytes found =
            Load<SignedBytes>(diagonal + i) != 0 ? All(PixelClass::Diagonal) : given;
        // The later line wins: a nonzero axis value replaces Diagonal, and where both fields are 0
        // the given class stays. A second visit by an overlapping last block therefore finds the
        // same class again.
        found = axes > 0 ? All(PixelClass::Horizontal) : found;
        found = axes < 0 ? All(PixelClass::Vertical) : found;
        Store(classes + i, given == All(PixelClass::Crossing) ? given : found);
    });
}

}  // namespace Ovscale
