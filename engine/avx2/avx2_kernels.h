/*
 * Declares the AVX2 overrides of the Kernels interface, through which callers use them without
 * knowing which set they hold. The class has no fields and its methods are const, so what passes
 * from one step to the next lies in the caller's buffers: gradients go on to the noise filter, and
 * directions to the steps that place new pixels.
 */
#pragma once

#include "engine/kernels.h"

namespace Ovscale {

// The kernels for processors with AVX2. Each is in the file of the same name as its plain version,
// to which it leaves rows that are shorter than a vector.
class Avx2Kernels final : public Kernels {
public:
    // Reads one pixel beyond both ends of the three rows, so these must exist.
    void MeasureGradients(const uint8_t* above, const uint8_t* row, const uint8_t* below,
                          int16_t* gradientA, int16_t* gradientB, int32_t count) const override;
    void Denoise(const NoiseTables& tables, NoiseSite site, uint8_t* dst, int32_t count,
                 int level) const override;
    void MeasureIntensities(const DoublerTables& tables, const uint8_t* pixels,
                            uint8_t* intensities, int32_t count) const override;
    // Writes the centres at odd positions and 0 at the even ones.
    void MeasureCentres(const uint8_t* top, const uint8_t* bottom, int8_t* axis, int8_t* diagonal,
                        int32_t count) const override;
    // Needs the centres in the rows one stride above and below.
    void SumCentres(int8_t* vertices, ptrdiff_t stride, int32_t count) const override;
    void InterpolateCells(int8_t* vertices, ptrdiff_t stride, int32_t count) const override;
    // A value whose magnitude equals the threshold stays.
    void DropWeakValues(int8_t* values, int32_t count, int threshold) const override;
    void TagRawCrossings(Centre centre, int32_t count) const override;
    void TagTips(Centre centre, int32_t count) const override;
    void Classify(const int8_t* axis, const int8_t* diagonal, PixelClass* classes,
                  int32_t count) const override;
    void ExpandAcross(const DoublerTables& tables, const uint8_t* src, uint8_t* dst, int32_t count,
                      int strength) const override;
    void ExpandDown(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride, uint8_t* dst,
                    int32_t count, int strength) const override;
    // Changes midpoints in place, so a second call on the same row would correct them again.
    void CorrectMidpoints(Vertex vertex, int32_t count) const override;
    // Averages the four midpoints around a centre, including those across the next row of
    // vertices, so they must be finished first.
    void FillCells(const DoublerTables& tables, Vertex vertex, int32_t count) const override;
    void SharpenByClass(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                        const PixelClass* classes, uint8_t* dst, int32_t count,
                        int strength) const override;
    void SharpenAlike(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                      uint8_t* dst, int32_t count, int strength) const override;
    void BlendColumns(RowPair rows, const int32_t* offsets, const uint8_t* fractions, uint8_t* dst,
                      int32_t count) const override;
};

}  // namespace Ovscale
