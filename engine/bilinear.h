#pragma once

#include <cstdint>

#include "engine/coordinate_map.h"
#include "engine/kernels.h"

namespace Ovscale {

// Fills a destination row from between two source rows. Columns before the image repeat its first
// pixel, and those from `columnBorder` on repeat `borderPixel`.
void ResampleBilinearRow(const Kernels& kernels, const RowPair& rows, const CoordinateMap& columns,
                         int32_t columnBorder, int32_t borderPixel, uint8_t* dst);

}  // namespace Ovscale
