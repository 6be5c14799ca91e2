#include "engine/avx2/avx2_kernels.h"
#include "engine/avx2/vectors.h"

// The multiplications take signed values, so these have 128 taken off until they are stored. The
// weights of each blend sum to 256, which carries that through exactly.
namespace Ovscale {
namespace {

constexpr ptrdiff_t kPixelsPerBlock = 4;
constexpr uint8_t kSignBit = 128;

// For each of four offsets, eight bytes: the pixel there and the next, channel by channel.
Bytes LoadNeighbours(const uint8_t* row, const int32_t* offsets) {
    static constexpr PickTable kByChannel(
        [](int i) { return i / 8 * 8 + i % 8 / 2 + i % 2 * kChannels; });
    const auto loadTwo = [&](int i) {
        return _mm_unpacklo_epi64(_mm_loadu_si64(row + offsets[i]),
                                  _mm_loadu_si64(row + offsets[i + 1]));
    };
    return Pick(As<Bytes>(_mm256_set_m128i(loadTwo(2), loadTwo(0))), kByChannel) ^ kSignBit;
}

// For each of four fractions, 256 - fraction and the fraction, twice over.
Longs LoadColumnWeights(const uint8_t* fractions) {
    constexpr Longs kShifts{0, 0, 8, 8, 16, 16, 24, 24};
    const auto all = As<Longs>(_mm256_broadcastd_epi32(_mm_loadu_si32(fractions)));
    const Longs fraction = (all >> kShifts) & 255;
    return (256 - fraction) | fraction << 16;
}

// Each pixel comes as three channels and a word to drop.
void StorePixels(uint8_t* dst, Words pixels) {
    static constexpr PickTable kWithoutGaps([](int i) { return i + i / kChannels; });
    const __m128i bytes = _mm_packs_epi16(_mm256_castsi256_si128(Raw(pixels)),
                                          _mm256_extracti128_si256(Raw(pixels), 1));
    const Bytes values = Pick(As<Bytes>(_mm256_castsi128_si256(bytes)), kWithoutGaps) ^ kSignBit;
    __builtin_memcpy(dst, &values, kPixelsPerBlock * kChannels);
}

}  // namespace

void Avx2Kernels::BlendColumns(RowPair rows, const int32_t* offsets, const uint8_t* fractions,
                               uint8_t* dst, int32_t count) const {
    if (count < kPixelsPerBlock) return Kernels::BlendColumns(rows, offsets, fractions, dst, count);
    // A weight of 256 does not fit a byte, but two halves of the same row come to the same.
    if (rows.fraction == 0) rows = {rows.upper, rows.upper, 128};
    const Words rowWeights = JoinBytes(AllWords(256 - rows.fraction), AllWords(rows.fraction));

    ForEachBlock(count, kPixelsPerBlock, [=](ptrdiff_t x) {
        const auto blend = [&](__m256i corners, __m256i columnWeights) {
            const __m256i sides = _mm256_maddubs_epi16(Raw(rowWeights), corners);
            return DotProduct(As<Longs>(sides), As<Longs>(columnWeights)) >> 16;
        };
        const __m256i upper = Raw(LoadNeighbours(rows.upper, offsets + x));
        const __m256i lower = Raw(LoadNeighbours(rows.lower, offsets + x));
        const __m256i weights = Raw(LoadColumnWeights(fractions + x));
        const Longs even =
            blend(_mm256_unpacklo_epi8(upper, lower), _mm256_unpacklo_epi64(weights, weights));
        const Longs odd =
            blend(_mm256_unpackhi_epi8(upper, lower), _mm256_unpackhi_epi64(weights, weights));
        StorePixels(dst + x * kChannels, Narrow(even, odd));
    });
}

}  // namespace Ovscale
