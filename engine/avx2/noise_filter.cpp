/*
 * Smooths noise by moving each channel value towards a weighted mean of its 3 x 3 neighbourhood.
 * MeasureGradients must first fill both gradient fields, also for the rows above and below,
 * because Denoise weighs a neighbour by how close its value and its gradients are to those of the
 * centre. Channels are filtered independently, so the vectors run over values rather than pixels.
 */
#include "engine/avx2/avx2_kernels.h"
#include "engine/avx2/vectors.h"

namespace Ovscale {
namespace {

// For indices below `size`, a multiple of 16; a higher one, up to 255, finds 0.
Words LookUp(const uint8_t* table, int size, Words index) {
    Words found{};
    for (int first = 0; first < size; first += 16) {
        // Only an index into these sixteen entries ends up with its top bit clear.
        const __m256i picks = _mm256_adds_epu8(Raw(index - AllWords(first)), Raw(Bytes{} + 0x70));
        found |= Pick(LoadIntoBothHalves(table + first), picks);
    }
    // The high byte of a word also picks an entry whenever the subtraction leaves it 0, so it is
    // cleared here.
    return found & 255;
}

// From 0 to 255 * 255, unsigned. Both tables are 0 beyond the entries looked at.
Words NeighbourWeight(const NoiseTables& tables, const NoiseSite& site, ptrdiff_t centre,
                      ptrdiff_t neighbour) {
    constexpr int kRangeEntries = 96;
    constexpr int kGradientEntries = 16;
    const auto squaredDistance = [&](const int16_t* gradient) {
        const Words distance =
            Abs(Load<Words>(gradient + centre) - Load<Words>(gradient + neighbour));
        const Words capped = Min(distance, AllWords(127));  // so that two squares fit a word
        return capped * capped;
    };
    const Words difference =
        Abs(LoadValues(site.values + centre) - LoadValues(site.values + neighbour));
    // At most 2 * 127 * 127 = 32258, which still fits a signed word.
    const Words distance = squaredDistance(site.gradientA) + squaredDistance(site.gradientB);
    const Words range =
        LookUp(tables.rangeWeight + NoiseTables::kNoDifference, kRangeEntries, difference);
    const Words gradient =
        LookUp(tables.gradientWeight, kGradientEntries, distance >> NoiseTables::kDistanceShift);
    // Unsigned, because 255 * 255 = 65025 would be negative in a signed word.
    return As<Words>(As<UnsignedWords>(range) * As<UnsignedWords>(gradient));
}

// Long division, for quotients below 256.
Longs Divide(Longs dividend, Longs divisor) {
    Longs quotient{};
    for (int bit = 7; bit >= 0; --bit) {
        // A comparison that holds is -1, so it serves as a mask for the subtraction, and
        // subtracting it sets the quotient's new bit. For 1000 / 30, bit 5 takes 960 and bit 0
        // takes 30, which gives 33, rounded down.
        const Longs fits = dividend >= divisor << bit;
        dividend -= fits & (divisor << bit);
        quotient = 2 * quotient - fits;
    }
    return quotient;
}

// The centre counts among its own neighbours with no difference at all, so the divisor is above 0
// as long as both tables give that case a weight.
Words WeightedMean(const NoiseTables& tables, const NoiseSite& site, ptrdiff_t centre) {
    Wide sum{};
    Wide weights{};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const ptrdiff_t i = centre + dy * site.stride + dx * kChannels;
            const Wide weight = WidenUnsigned(NeighbourWeight(tables, site, centre, i));
            const Wide value = WidenUnsigned(LoadValues(site.values + i));
            // Nine products of at most 65025 * 255 come to about 149 million, which needs the
            // 32-bit lanes.
            sum = {sum.low + value.low * weight.low, sum.high + value.high * weight.high};
            weights = {weights.low + weight.low, weights.high + weight.high};
        }
    }
    return Narrow(Divide(sum.low, weights.low), Divide(sum.high, weights.high));
}

}  // namespace

void Avx2Kernels::MeasureGradients(const uint8_t* above, const uint8_t* row, const uint8_t* below,
                                   int16_t* gradientA, int16_t* gradientB, int32_t count) const {
    // Counted in values: six pixels make 18 and fill a vector of 16, five make 15 and go to the
    // plain version.
    if (count * kChannels < kWords) {
        return Kernels::MeasureGradients(above, row, below, gradientA, gradientB, count);
    }
    ForEachBlock(count * kChannels, kWords, [=](ptrdiff_t i) {
        const ptrdiff_t l = i - kChannels;
        const ptrdiff_t r = i + kChannels;
        // An even slope cancels out: 10, 20, 30 along the row with 20 above and below gives 20 +
        // 20 - 10 - 30 = 0.
        Store(gradientA + i, LoadValues(above + i) + LoadValues(below + i) - LoadValues(row + l) -
                                 LoadValues(row + r));
        Store(gradientB + i, LoadValues(above + l) + LoadValues(below + r) - LoadValues(above + r) -
                                 LoadValues(below + l));
    });
}

// The destination must not be the source row, since later blocks still read its values as
// neighbours.
void Avx2Kernels::Denoise(const NoiseTables& tables, NoiseSite site, uint8_t* dst, int32_t count,
                          int level) const {
    if (count * kChannels < kWords) return Kernels::Denoise(tables, site, dst, count, level);
    ForEachBlock(count * kChannels, kWords, [=, &tables](ptrdiff_t i) {
        const Words value = LoadValues(site.values + i);
        // No neighbour that counts is 95 or more away, so the product fits a word.
        const Words pull = (WeightedMean(tables, site, i) - value) * AllWords(level);
        // The division drops the fraction towards zero. At level 128, a mean 10 higher moves the
        // value by 1281 / 256 = 5, and one 10 lower by -1280 / 256 = -5.
        StoreValues(dst + i, value + (pull >= 0 ? pull + 1 : pull) / 256);
    });
}

}  // namespace Ovscale
