/*
 * Fills the look-up tables when their owner is constructed, by calling a formula for each index.
 * The cast in Tabulate drops fractions, so a formula must stay within the range of the entry type.
 */
#include "engine/tables.h"

#include <cmath>
#include <iterator>

namespace Ovscale {
namespace {

template <class T, size_t Size, class Formula>
void Tabulate(T (&table)[Size], Formula formula) {
    for (size_t i = 0; i < Size; ++i) {
        table[i] = static_cast<T>(formula(static_cast<int>(i)));
    }
}

// Rises slowly, as a parabola, up to the knee, and as a square root from there.
int Strength(int gradient) {
    constexpr int kKnee = 48;
    constexpr int kAtKnee = 47;
    constexpr int kRiseAfterKnee = 48;
    // A gradient of 24 gives 11, 48 gives 47 and 255 gives 95.
    if (gradient < kKnee) return kAtKnee * gradient * gradient / (kKnee * kKnee);
    const double past = static_cast<double>(gradient - kKnee) / (255 - kKnee);
    return kAtKnee + static_cast<int>(kRiseAfterKnee * std::sqrt(past));
}

}  // namespace

void DoublerTables::BuildTables() {
    for (int i = 0; i < std::ssize(ratioTable); ++i) {
        // Two zeros count as an even split, which avoids dividing by zero.
        Tabulate(ratioTable[i], [i](int j) { return i + j == 0 ? 127 : 255 * i / (i + j); });
    }
    Tabulate(sqrtTable, [](int n) { return std::sqrt(n); });
    // 65536 / 1 would not fit in 16 bits, so entry 1 is 65535; entry 0 is 0.
    Tabulate(reciprocalTable, [](int i) { return i < 2 ? i * UINT16_MAX : 65536 / i; });
    Tabulate(divideBy3Table, [](int n) { return n / 3; });
    Tabulate(strengthCurve, Strength);
    // Must come after the three tables that it reads.
    Tabulate(gradientTable, [this](int n) {
        return strengthCurve[sqrtTable[n]] << 16 | reciprocalTable[sqrtTable[n]];
    });
}

void NoiseTables::BuildTables() {
    Tabulate(rangeWeight, [](int i) {
        const double difference = i - kNoDifference;
        return 255 * std::exp(-8 * difference * difference / 13005);
    });
    // The entries run 255, 34, 4 and then 0.
    Tabulate(gradientWeight, [](int i) { return 255 * std::exp(-2.0 * i); });
}

}  // namespace Ovscale
