#pragma once

#include <cstddef>

#include "engine/kernels.h"

// The tests that tag positions as Crossing, at the centre `x` cells on from `row`.
namespace Ovscale {

// On the raw values: a diagonal that meets the opposite one in a neighbouring cell, or cuts a
// corner between a horizontal edge beside it and a vertical one above or below it.
void TagRawCrossing(const Centre& row, ptrdiff_t x);

// On the final values: a short straight edge between opposite diagonals, the tip of a curve.
void TagTip(const Centre& row, ptrdiff_t x);

}  // namespace Ovscale
