#pragma once

#include <cstdint>

namespace Ovscale {

// What the doubling kernels look up instead of dividing or taking roots.
struct DoublerTables {
    static constexpr int kMaxSquare = 32768;

    DoublerTables() { BuildTables(); }

    uint8_t ratioTable[256][256];       // [i][j]: the share of i in i + j, out of 255
    uint8_t sqrtTable[kMaxSquare + 1];  // rounded down
    uint16_t reciprocalTable[256];      // 65536 / i
    uint8_t divideBy3Table[766];
    uint8_t strengthCurve[256];  // the shock, 0 to 95, for the length of a gradient

    // For the vector kernels, where every look-up is dear: by the same index as sqrtTable, the
    // root's strengthCurve in the high half and its reciprocalTable in the low.
    int32_t gradientTable[kMaxSquare + 1];

private:
    void BuildTables();
};

// How much a neighbour counts in the noise filter, out of 255 for each of two likenesses.
struct NoiseTables {
    static constexpr int kNoDifference = 255;
    static constexpr int kDistanceShift = 11;

    NoiseTables() { BuildTables(); }

    // By kNoDifference + the difference of the values; 0 from a difference of 95 on.
    uint8_t rangeWeight[512];
    // By the squared distance of the gradients >> kDistanceShift; 0 from entry 3 on.
    uint8_t gradientWeight[1024];

private:
    void BuildTables();
};

}  // namespace Ovscale
