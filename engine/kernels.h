#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/tables.h"

// Doubling a W x H image puts it on a lattice of 2W x 2H positions. Pixel (x, y) becomes the
// vertex (2x, 2y). Between two vertices lies a midpoint, and amid four the centre of their cell.
// The last column and the last row of the lattice lie beyond the last pixel.
namespace Ovscale {

constexpr int kMaxDirection = 127;

enum class PixelClass : uint8_t {
    Flat,
    Diagonal,
    Crossing,  // opposite diagonals meet nearby
    Horizontal,
    Vertical,
};

// A source row, the one below it, and how far between them the sample lies, in 1/256.
struct RowPair {
    const uint8_t* upper;
    const uint8_t* lower;
    int fraction;
};

// A place in an image and the same place in the noise filter's two gradient arrays.
struct NoiseSite {
    const uint8_t* values;
    const int16_t* gradientA;
    const int16_t* gradientB;
    ptrdiff_t stride;
};

// A vertex in the doubled image, with all that the analysis knows about it.
struct Vertex {
    uint8_t* pixel;
    const int8_t* axis;
    const int8_t* diagonal;
    const uint8_t* intensity;
    ptrdiff_t width;  // of the image before the doubling
};

// A cell's centre in both fields and in the class map.
struct Centre {
    const int8_t* axis;
    const int8_t* diagonal;
    PixelClass* classes;
    ptrdiff_t stride;
    int threshold;  // a direction counts when it is stronger than this
};

// The engine's inner loops. Each works along one row, over `count` pixels or cells, and leaves
// the borders of the image to its caller: the neighbours that it reads must exist. The plain
// versions, in the files of their callers, define the result; an override gives the same bytes.
class Kernels {
public:
    // noise_filter.cpp
    virtual void MeasureGradients(const uint8_t* above, const uint8_t* row, const uint8_t* below,
                                  int16_t* gradientA, int16_t* gradientB, int32_t count) const;
    virtual void Denoise(const NoiseTables& tables, NoiseSite site, uint8_t* dst, int32_t count,
                         int level) const;

    // directions.cpp. Field pointers are at the lattice column of the first cell's left vertices.
    virtual void MeasureIntensities(const DoublerTables& tables, const uint8_t* pixels,
                                    uint8_t* intensities, int32_t count) const;
    // These two may spoil the midpoints among the positions that they fill.
    virtual void MeasureCentres(const uint8_t* top, const uint8_t* bottom, int8_t* axis,
                                int8_t* diagonal, int32_t count) const;
    virtual void SumCentres(int8_t* vertices, ptrdiff_t stride, int32_t count) const;
    virtual void InterpolateCells(int8_t* vertices, ptrdiff_t stride, int32_t count) const;
    virtual void DropWeakValues(int8_t* values, int32_t count, int threshold) const;

    // pixel_classes.cpp
    virtual void TagRawCrossings(Centre centre, int32_t count) const;
    virtual void TagTips(Centre centre, int32_t count) const;
    virtual void Classify(const int8_t* axis, const int8_t* diagonal, PixelClass* classes,
                          int32_t count) const;

    // expansion.cpp. The first fills a vertex and the midpoint to its right for each source pixel;
    // the second fills the midpoint below it, and may spoil the centre next to that.
    virtual void ExpandAcross(const DoublerTables& tables, const uint8_t* src, uint8_t* dst,
                              int32_t count, int strength) const;
    virtual void ExpandDown(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                            uint8_t* dst, int32_t count, int strength) const;
    virtual void CorrectMidpoints(Vertex vertex, int32_t count) const;
    virtual void FillCells(const DoublerTables& tables, Vertex vertex, int32_t count) const;

    // sharpening.cpp
    virtual void SharpenByClass(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                                const PixelClass* classes, uint8_t* dst, int32_t count,
                                int strength) const;
    virtual void SharpenAlike(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                              uint8_t* dst, int32_t count, int strength) const;

    // bilinear.cpp. An override may read a third pixel at each offset.
    virtual void BlendColumns(RowPair rows, const int32_t* offsets, const uint8_t* fractions,
                              uint8_t* dst, int32_t count) const;
};

const Kernels& PlainKernels();
// The vector kernels where the processor can run them, and otherwise the plain ones.
const Kernels& FastestKernels();

}  // namespace Ovscale
