#include "engine/expansion.h"

#include "engine/avx2/avx2_kernels.h"
#include "engine/avx2/vectors.h"

// Away from edges every new pixel is a mean. These kernels take the means of sixteen at a time,
// and then hand the few on an edge to the plain rules.
namespace Ovscale {
namespace {

// Sixteen pixels.
struct Pixels {
    Words channels[kChannels];
};

template <class Channel>
Pixels MakePixels(Channel channel) {
    return {{channel(0), channel(1), channel(2)}};
}

// Which bytes of `plane` go into one of the three 16-byte parts that eight pairs of pixels fill,
// when the planes hold the pairs' first, second and third word.
constexpr PickTable PicksForPart(int part, int plane) {
    return PickTable([=](int i) {
        const int word = part * 8 + i / 2;
        return word % 3 == plane ? word / 3 * 2 + i % 2 : -1;
    });
}

template <int Part>
void StorePart(uint8_t* dst, const Words (&planes)[3]) {
    static constexpr PickTable kPicks[] = {PicksForPart(Part, 0), PicksForPart(Part, 1),
                                           PicksForPart(Part, 2)};
    const __m256i bytes =
        Raw(Pick(planes[0], kPicks[0]) | Pick(planes[1], kPicks[1]) | Pick(planes[2], kPicks[2]));
    StoreHalf(dst + 16 * Part, _mm256_castsi256_si128(bytes));
    StoreHalf(dst + 16 * Part + 8 * kVertexStep, _mm256_extracti128_si256(bytes, 1));
}

// Fills 32 positions of a lattice row, from the two in turn.
void StoreAlternating(uint8_t* dst, const Pixels& even, const Pixels& odd) {
    const auto& [r0, g0, b0] = even.channels;
    const auto& [r1, g1, b1] = odd.channels;
    const Words planes[] = {JoinBytes(r0, g0), JoinBytes(b0, r1), JoinBytes(g1, b1)};
    StorePart<0>(dst, planes);
    StorePart<1>(dst, planes);
    StorePart<2>(dst, planes);
}

// Between the pixels at `src` and those `step` bytes on. `store` is given the first pixels and
// the means, and must put the means at every other position from `midpoints` on.
template <class StoreMeans>
void InterpolateMidpoints(const DoublerTables& tables, const uint8_t* src, ptrdiff_t step,
                          uint8_t* midpoints, int strength, StoreMeans store) {
    const Pixels first = MakePixels([&](int c) { return LoadEvery<kChannels>(src + c); });
    Words largestStep{};
    const Pixels means = MakePixels([&](int c) {
        const Words second = LoadEvery<kChannels>(src + step + c);
        largestStep = Max(largestStep, Abs(second - first.channels[c]));
        return (first.channels[c] + second) >> 1;
    });
    store(first, means);
    ForEachLane(largestStep >= kStrongStep, [&](ptrdiff_t i) {
        InterpolateMidpoint(tables, src + i * kChannels, step, midpoints + i * kVertexStep,
                            strength);
    });
}

}  // namespace

void Avx2Kernels::ExpandAcross(const DoublerTables& tables, const uint8_t* src, uint8_t* dst,
                               int32_t count, int strength) const {
    if (count < kWords) return Kernels::ExpandAcross(tables, src, dst, count, strength);
    ForEachBlock(count, kWords, [=, &tables](ptrdiff_t x) {
        uint8_t* vertices = dst + x * kVertexStep;
        InterpolateMidpoints(tables, src + x * kChannels, kChannels, vertices + kChannels, strength,
                             [=](const Pixels& pixels, const Pixels& means) {
                                 StoreAlternating(vertices, pixels, means);
                             });
    });
}

void Avx2Kernels::ExpandDown(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                             uint8_t* dst, int32_t count, int strength) const {
    if (count < kWords) return Kernels::ExpandDown(tables, src, stride, dst, count, strength);
    ForEachBlock(count, kWords, [=, &tables](ptrdiff_t x) {
        uint8_t* midpoints = dst + x * kVertexStep;
        InterpolateMidpoints(tables, src + x * kChannels, stride, midpoints, strength,
                             [=](const Pixels& /*pixels*/, const Pixels& means) {
                                 StoreAlternating(midpoints, means, {});
                             });
    });
}

// A midpoint must not be corrected twice, so these blocks do not overlap.
void Avx2Kernels::CorrectMidpoints(Vertex vertex, int32_t count) const {
    ptrdiff_t x = 0;
    for (; x + kWords <= count; x += kWords) {
        const ptrdiff_t across = 2 * x;
        const ptrdiff_t down = across + 2 * vertex.width;
        ForEachLane((LoadOdd(vertex.axis + across) < 0) & (LoadOdd(vertex.diagonal + across) != 0),
                    [&](ptrdiff_t i) { CorrectMidpointAcross(vertex, x + i); });
        ForEachLane((LoadEven(vertex.axis + down) > 0) & (LoadEven(vertex.diagonal + down) != 0),
                    [&](ptrdiff_t i) { CorrectMidpointDown(vertex, x + i); });
    }
    for (; x < count; ++x) {
        CorrectMidpointAcross(vertex, x);
        CorrectMidpointDown(vertex, x);
    }
}

void Avx2Kernels::FillCells(const DoublerTables& tables, Vertex vertex, int32_t count) const {
    if (count < kWords) return Kernels::FillCells(tables, vertex, count);
    const ptrdiff_t stride = vertex.width * kVertexStep;
    ForEachBlock(count, kWords, [=, &tables](ptrdiff_t x) {
        uint8_t* row = vertex.pixel + stride + x * kVertexStep;
        const Pixels left = MakePixels([&](int c) { return LoadEvery<kVertexStep>(row + c); });
        const Pixels means = MakePixels([&](int c) {
            const uint8_t* centre = row + kChannels + c;
            return (left.channels[c] + LoadEvery<kVertexStep>(centre + kChannels) +
                    LoadEvery<kVertexStep>(centre - stride) +
                    LoadEvery<kVertexStep>(centre + stride)) >>
                   2;
        });
        StoreAlternating(row, left, means);

        const ptrdiff_t cells = 2 * vertex.width + 2 * x;
        const Words directions = LoadOdd(vertex.axis + cells) | LoadOdd(vertex.diagonal + cells);
        ForEachLane(directions != 0, [&](ptrdiff_t i) { FillCentre(tables, vertex, x + i); });
    });
}

}  // namespace Ovscale
