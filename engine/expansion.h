#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/kernels.h"
#include "engine/pixels.h"
#include "engine/tables.h"

// The rules for single pixels of the doubled image.
namespace Ovscale {

// From one vertex of the doubled image to the next in its row.
constexpr ptrdiff_t kVertexStep = 2 * kChannels;

// Between pixels that differ by less than this in every channel, the midpoint is their mean.
constexpr int kStrongStep = 32;

// The midpoint between the pixel at `p1` and the one `step` bytes on, from four pixels in a line.
void InterpolateMidpoint(const DoublerTables& tables, const uint8_t* p1, ptrdiff_t step,
                         uint8_t* dst, int strength);

// Correct the midpoints right of and below the vertex `x` pixels on from `row`. Each stays as it
// is unless it lies on a diagonal and an edge runs between its two pixels.
void CorrectMidpointAcross(const Vertex& row, ptrdiff_t x);
void CorrectMidpointDown(const Vertex& row, ptrdiff_t x);

// Fills the centre right of and below that vertex. Where it has no direction, that is the mean of
// the four midpoints around it.
void FillCentre(const DoublerTables& tables, const Vertex& row, ptrdiff_t x);

}  // namespace Ovscale
