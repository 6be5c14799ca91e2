#include <algorithm>

#include "engine/dir8_doubler.h"

namespace Ovscale {
namespace {

constexpr int32_t kMaxDoublings = 6;
constexpr uint64_t kMaxWorkImageBytes = uint64_t{1} << 31;

// The intensities, the directions, and the three steps of the expansion.
constexpr int32_t kStepsOfDoubling2D = 5;

// At least `least`, and then as many as do not pass the target.
int32_t CountDoublings(int64_t srcSize, int32_t dstSize, int32_t least) {
    int32_t doublings = least;
    while (doublings < kMaxDoublings && srcSize << (doublings + 1) <= dstSize) {
        ++doublings;
    }
    return doublings;
}

}  // namespace

bool Dir8Doubler::Configure(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                            int32_t targetHeight, int32_t stripRows) {
    srcWidth = sourceWidth;
    srcHeight = sourceHeight;
    dstWidth = targetWidth;
    dstHeight = targetHeight;
    xScale = static_cast<double>(dstWidth) / srcWidth;
    yScale = static_cast<double>(dstHeight) / srcHeight;

    rowsPerStrip = std::min(srcHeight, std::max(stripRows, kMinSide));
    const int32_t advance = rowsPerStrip - kSharedRows;
    stripCount = rowsPerStrip == srcHeight ? 1 : (srcHeight - kSharedRows - 1) / advance + 1;

    if (!PlanDoublings() || ImageBytes(workWidth, scaledRows) > kMaxWorkImageBytes) return false;
    CountProgressUnits();

    ReleaseBuffers();
    if (AllocateWorkBuffers() && BuildCoordinateMaps()) return true;
    ReleaseBuffers();
    return false;
}

// The first doubling is always of both axes, even of one that shrinks; so is the second when both
// grow, however little.
bool Dir8Doubler::PlanDoublings() {
    const int32_t least = dstWidth > srcWidth && dstHeight > srcHeight ? 2 : 1;
    const int32_t inX = CountDoublings(srcWidth, dstWidth, least);
    const int32_t inY = CountDoublings(srcHeight, dstHeight, least);
    doublings2D = std::min(inX, inY);
    doublingsX = inX - doublings2D;
    doublingsY = inY - doublings2D;
    xFactor = 1 << inX;
    yFactor = 1 << inY;

    constexpr int32_t kMaxSide = CoordinateMap::kMaxSide;
    if (srcWidth > kMaxSide / xFactor || srcHeight > kMaxSide / yFactor) return false;
    workWidth = srcWidth * xFactor;
    workHeight = srcHeight * yFactor;
    scaledRows = rowsPerStrip * yFactor;
    return true;
}

// Each step weighs as much as the pixels that it makes of one source pixel.
void Dir8Doubler::CountProgressUnits() {
    int32_t weight = 4;
    progressUnits = (kStepsOfDoubling2D + firstSharpenPasses) * weight;
    for (int32_t i = 1; i < doublings2D; ++i) {
        weight *= 4;
        const int32_t passes = SharpensLaterDoublings() ? laterSharpenPasses : 0;
        progressUnits += (kStepsOfDoubling2D + passes) * weight;
    }
    for (int32_t i = 0; i < doublingsX + doublingsY; ++i) {
        weight *= 2;
        progressUnits += (1 + laterSharpenPasses) * weight;
    }
    progressUnits += weight;  // the output rows
}

// A bound on the height of a strip. One of several is trimmed on at least one side before it is
// doubled again; the bound counts on the first trim always, and on two later ones in tall plans.
int32_t Dir8Doubler::BufferHeight() const {
    if (stripCount == 1 || doublings2D == 1) return scaledRows;
    const int32_t countedTrims = xScale < yScale ? doublings2D / 2 - 1 : 0;
    int32_t height = 2 * (2 * rowsPerStrip - kFirstTrim);
    for (int32_t i = 0; i < doublings2D + doublingsY - 2; ++i) {
        height = 2 * (i < countedTrims ? height - kLaterTrim : height);
    }
    return height;
}

bool Dir8Doubler::AllocateWorkBuffers() {
    const int32_t height = BufferHeight();
    const uint64_t positions = static_cast<uint64_t>(workWidth) * height;
    return AllocateBuffer(intensityMap, positions / 4) &&
           AllocateBuffer(classMap, uint64_t{4} * srcWidth * rowsPerStrip) &&
           AllocateBuffer(axisField, positions) && AllocateBuffer(diagonalField, positions) &&
           AllocateBuffer(workImage, ImageBytes(workWidth, height)) &&
           AllocateBuffer(scratchImage, ImageBytes(workWidth, height));
}

void Dir8Doubler::ReleaseBuffers() {
    intensityMap.reset();
    classMap.reset();
    axisField.reset();
    diagonalField.reset();
    workImage.reset();
    scratchImage.reset();
    columns.Release();
    rows.Release();
    stripEnds.reset();
}

bool Dir8Doubler::BuildCoordinateMaps() {
    if (!columns.Build(srcWidth, dstWidth, xFactor) || !rows.Build(srcHeight, dstHeight, yFactor) ||
        !AllocateBuffer(stripEnds, stripCount)) {
        return false;
    }
    columnBorder = columns.FirstReaching(workWidth - xFactor);
    rowBorder = rows.FirstReaching(workHeight - yFactor);
    AssignRowsToStrips();
    return true;
}

// Neighbouring strips part in the middle of the rows that they share. A reduction may pass over
// whole strips, which then produce nothing.
void Dir8Doubler::AssignRowsToStrips() {
    int32_t strip = 0;
    int32_t boundary = rowsPerStrip - kSharedRows / 2;
    for (int32_t k = 0; k < dstHeight; ++k) {
        const double point = CoordinateMap::SamplePoint(k, srcHeight, dstHeight);
        const auto sourceRow = static_cast<int32_t>(point * srcHeight / dstHeight);
        // The last strip's boundary lies beyond this row, and every other strip's at or before it.
        const int32_t lastDecidingRow = srcHeight - kSharedRows / 2 - 1;
        while (boundary <= std::min(sourceRow, lastDecidingRow)) {
            stripEnds[strip++] = k;
            boundary += rowsPerStrip - kSharedRows;
        }
    }
    std::fill(&stripEnds[strip], stripEnds.get() + stripCount, dstHeight);
}

}  // namespace Ovscale
