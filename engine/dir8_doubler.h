#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/buffer.h"
#include "engine/coordinate_map.h"
#include "engine/engine_callbacks.h"
#include "engine/kernels.h"
#include "engine/pixels.h"
#include "engine/tables.h"

namespace Ovscale {

// Enlarges an image strip by strip: edge-directed doublings, each followed by sharpening, and then
// a bilinear resample to the exact size. kernels.h explains the lattice of a doubling.
class Dir8Doubler {
public:
    static constexpr int32_t kSharedRows = 8;             // of the source, by neighbouring strips
    static constexpr int32_t kMinSide = kSharedRows + 1;  // of a source and of a strip

    explicit Dir8Doubler(const Kernels& kernels) : kernels(kernels) {}

    // Plans the work and takes its memory; false when strips of `stripRows` rows need too much.
    bool Configure(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                   int32_t targetHeight, int32_t stripRows);
    void ReleaseBuffers();
    void SetEdgeLevel(uint8_t level) { edgeLevel = level; }

    // Reads each strip in one call. False as soon as a callback stops the run.
    bool ProcessStrips(const EngineCallbacks& callbacks);

private:
    struct Strip;

    // The rows cut at an edge shared with another strip, after the first and each later doubling
    // of both axes. They add up to less than half of kSharedRows source rows.
    static constexpr int32_t kFirstTrim = 5;
    static constexpr int32_t kLaterTrim = 2;

    static constexpr int32_t expandStrength = 255;
    static constexpr int32_t flatThreshold = 63;  // a weaker direction counts as none
    static constexpr int32_t firstSharpenPasses = 6;
    static constexpr int32_t laterSharpenPasses = 4;

    // plan.cpp
    bool PlanDoublings();
    void CountProgressUnits();
    int32_t BufferHeight() const;
    bool AllocateWorkBuffers();
    bool BuildCoordinateMaps();
    void AssignRowsToStrips();
    bool SharpensLaterDoublings() const { return xScale > 2.0 && yScale > 2.0; }

    // strips.cpp
    int32_t ProgressTotal() const;
    bool ProcessStrip(Strip& strip);
    bool DoubleFirst(Strip& strip);
    bool DoubleAgain(Strip& strip);
    bool DoubleAlongEdges(Strip& strip, const uint8_t* src, bool isFirst);
    bool DoubleOneAxis(Strip& strip, bool alongX);
    template <class Pass>
    bool RunPasses(Strip& strip, int32_t passes, Pass pass, int level);
    int LaterSharpenLevel(int32_t widthBefore) const;
    void Trim(Strip& strip, int32_t count) const;
    bool WriteRows(Strip& strip) const;
    static bool DoubleWidthLinear(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height);
    static bool DoubleHeightLinear(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height);
    bool ResampleOutputRow(const uint8_t* strip, uint8_t* dstRow, int32_t originRow,
                           int32_t k) const;

    // The steps below are false, and write nothing, when an image or a buffer is missing. Sizes
    // are those before the doubling, except for sharpening.

    // directions.cpp
    bool BuildIntensityMap(const uint8_t* image, int32_t pixels);
    bool AnalyzeDirections(const uint8_t* image, int32_t width, int32_t height);
    void MeasureFields(const uint8_t* image, int32_t width, int32_t height);
    void CompleteFields(int32_t width, int32_t height);

    // pixel_classes.cpp
    bool AnalyzeDirectionsAndClasses(const uint8_t* image, int32_t width, int32_t height);

    // expansion.cpp
    bool ExpandMidpoints(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height,
                         int strength) const;
    bool CorrectDiagonals(uint8_t* image, int32_t width, int32_t height) const;
    bool FillCentres(uint8_t* image, int32_t width, int32_t height) const;
    Vertex VertexAt(uint8_t* image, ptrdiff_t width, ptrdiff_t x, ptrdiff_t y) const;

    // sharpening.cpp. A pass writes every pixel of `dst`.
    bool SharpenClassAware(uint8_t* dst, const uint8_t* src, int32_t width, int32_t height,
                           int level) const;
    bool Sharpen(uint8_t* dst, const uint8_t* src, int32_t width, int32_t height, int level) const;

    const Kernels& kernels;
    DoublerTables tables;
    uint8_t edgeLevel = kDefaultLevel;

    int32_t srcWidth = 0;
    int32_t srcHeight = 0;
    int32_t dstWidth = 0;
    int32_t dstHeight = 0;
    double xScale = 0;
    double yScale = 0;

    int32_t xFactor = 0;  // of all doublings together: a power of two from 2 to 64
    int32_t yFactor = 0;
    int32_t workWidth = 0;  // of the whole image after all doublings
    int32_t workHeight = 0;
    int32_t doublings2D = 0;
    int32_t doublingsX = 0;  // further doublings of one axis; at least one of the two is 0
    int32_t doublingsY = 0;
    int32_t rowsPerStrip = 0;
    int32_t scaledRows = 0;  // rowsPerStrip after all doublings
    int32_t stripCount = 1;
    int32_t progressUnits = 0;  // of one strip

    Buffer<uint8_t> workImage;     // holds the current image between two steps
    Buffer<uint8_t> scratchImage;  // takes the next, and then the two change places
    Buffer<uint8_t> intensityMap;  // one byte for each pixel before the doubling
    // One value from -127 to 127 for each lattice position.
    Buffer<int8_t> axisField;      // positive where an edge runs horizontally, negative vertically
    Buffer<int8_t> diagonalField;  // positive where it falls to the right, negative where it rises
    Buffer<PixelClass> classMap;   // of the first doubling's lattice

    CoordinateMap columns;
    CoordinateMap rows;
    // The first destination column and row that lie past the last source pixel's centre.
    int32_t columnBorder = 0;
    int32_t rowBorder = 0;
    Buffer<int32_t> stripEnds;  // the first destination row that each strip no longer produces
};

}  // namespace Ovscale
