/*
 * Enlarges the image strip by strip: a strip is read as source rows, doubled in both directions at
 * least once, doubled further along one axis where needed, and resampled into its own destination
 * rows. Neighbouring strips share source rows, and Trim drops rows at the inner edges, where the
 * filters lacked their true neighbours. A step that cannot work in place writes scratchImage and
 * swaps it with workImage, so the result is back in workImage. The strips share these buffers and
 * must run one after another. A callback that answers false ends the run.
 */
#include <algorithm>
#include <cstring>

#include "engine/bilinear.h"
#include "engine/dir8_doubler.h"

namespace Ovscale {

// One strip on its way from source rows to destination rows.
struct Dir8Doubler::Strip {
    const Dir8Doubler& doubler;
    const EngineCallbacks& callbacks;
    int32_t firstSourceRow;
    int32_t firstDestRow;
    int32_t endDestRow;

    // The current image, which starts `cropOffset` bytes into workImage. A trim moves no pixels.
    int32_t width;
    int32_t height;
    ptrdiff_t cropOffset = 0;
    int32_t topCrop = 0;  // the rows trimmed off above it, at its present scale

    int32_t stepWeight = 1;
    int32_t unitsDone = 0;

    const uint8_t* Image() const { return doubler.workImage.get() + cropOffset; }

    // The enlarged image is written without the trimmed rows, from the start of its buffer, so the
    // offset returns to 0. topCrop has to follow the scale instead: 6 rows become 12.
    void Grow(int32_t xTimes, int32_t yTimes) {
        width *= xTimes;
        height *= yTimes;
        topCrop *= yTimes;
        cropOffset = 0;
    }

    // A strip's share of the progress is its share of the destination rows.
    bool ReportStep() {
        // progressUnits must equal the sum of a strip's weighted steps, or the strip misses its
        // share. Halfway through a strip for rows 100 to 200 of 400, the result is (50 + 100) /
        // 400 = 0.375 of the total.
        unitsDone += stepWeight;
        const double rowsPerUnit =
            static_cast<double>(endDestRow - firstDestRow) / doubler.progressUnits;
        const double perUnit = rowsPerUnit / doubler.dstHeight;
        const double before = static_cast<double>(firstDestRow) / doubler.dstHeight;
        const int32_t total = doubler.ProgressTotal();
        return callbacks.Report(static_cast<int32_t>((unitsDone * perUnit + before) * total),
                                total);
    }
};

int32_t Dir8Doubler::ProgressTotal() const {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{progressUnits} * stripCount, INT32_MAX));
}

bool Dir8Doubler::ProcessStrips(const EngineCallbacks& callbacks) {
    if (!callbacks.IsComplete() || !callbacks.Report(0, ProgressTotal())) return false;
    for (int32_t i = 0; i < stripCount; ++i) {
        // With 100 rows a strip and 10 of them shared, strip 1 would start at row 90.
        const int32_t firstSourceRow = i * (rowsPerStrip - kSharedRows);
        Strip strip{.doubler = *this,
                    .callbacks = callbacks,
                    .firstSourceRow = firstSourceRow,
                    .firstDestRow = i == 0 ? 0 : stripEnds[i - 1],
                    .endDestRow = stripEnds[i],
                    .width = srcWidth,
                    .height = std::min(srcHeight - firstSourceRow, rowsPerStrip)};
        // A strip without destination rows of its own is not even read.
        if (strip.firstDestRow < strip.endDestRow && !ProcessStrip(strip)) return false;
    }
    return callbacks.Report(ProgressTotal(), ProgressTotal());
}

bool Dir8Doubler::ProcessStrip(Strip& strip) {
    if (!DoubleFirst(strip)) return false;
    for (int32_t i = 1; i < doublings2D; ++i) {
        if (!DoubleAgain(strip)) return false;
    }
    // All of these take the same axis, so at most one of the two counts may be above zero: with 1
    // and 1 the width would be doubled twice.
    for (int32_t i = 0; i < doublingsX + doublingsY; ++i) {
        if (!DoubleOneAxis(strip, doublingsX > 0)) return false;
    }
    // One doubling in both directions with two sharpening passes and this last step makes (5 + 2 +
    // 1) * 4 = 32 units.
    return WriteRows(strip) && strip.ReportStep();
}

// Reads from the start of workImage, not from Image(), so it must run while cropOffset is 0: after
// Grow and before Trim.
template <class Pass>
bool Dir8Doubler::RunPasses(Strip& strip, int32_t passes, Pass pass, int level) {
    for (int32_t i = 0; i < passes; ++i) {
        (this->*pass)(scratchImage.get(), workImage.get(), strip.width, strip.height, level);
        workImage.swap(scratchImage);
        if (!strip.ReportStep()) return false;
    }
    return true;
}

bool Dir8Doubler::DoubleFirst(Strip& strip) {
    uint8_t* source = nullptr;
    if (!strip.callbacks.Read(source, strip.firstSourceRow, strip.height, strip.width) ||
        !DoubleAlongEdges(strip, source, true) ||
        !RunPasses(strip, firstSharpenPasses, &Dir8Doubler::SharpenClassAware, edgeLevel)) {
        return false;
    }
    Trim(strip, kFirstTrim);
    return true;
}

bool Dir8Doubler::DoubleAgain(Strip& strip) {
    // Taken before the doubling, which changes strip.width.
    const int level = LaterSharpenLevel(strip.width);
    const int32_t passes = SharpensLaterDoublings() ? laterSharpenPasses : 0;
    if (!DoubleAlongEdges(strip, strip.Image(), false) ||
        !RunPasses(strip, passes, &Dir8Doubler::Sharpen, level)) {
        return false;
    }
    Trim(strip, kLaterTrim);
    return true;
}

bool Dir8Doubler::DoubleAlongEdges(Strip& strip, const uint8_t* src, bool isFirst) {
    // Kept from before Grow, because the last two steps still take the size that the image had
    // before doubling.
    const int32_t width = strip.width;
    const int32_t height = strip.height;
    strip.stepWeight *= 4;

    BuildIntensityMap(src, width * height);
    if (!strip.ReportStep()) return false;

    // The classes are found only here, so only the passes after the first doubling can be
    // class-aware.
    if (isFirst) {
        AnalyzeDirectionsAndClasses(src, width, height);
    } else {
        AnalyzeDirections(src, width, height);
    }
    if (!strip.ReportStep()) return false;

    // In a later doubling src points into workImage, so the output must go to the other buffer,
    // and after the swap src must not be read again.
    ExpandMidpoints(src, scratchImage.get(), width, height, (isFirst ? 1 : 2) * expandStrength);
    workImage.swap(scratchImage);
    strip.Grow(2, 2);
    if (!strip.ReportStep()) return false;

    CorrectDiagonals(workImage.get(), width, height);
    if (!strip.ReportStep()) return false;

    FillCentres(workImage.get(), width, height);
    return strip.ReportStep();
}

bool Dir8Doubler::DoubleOneAxis(Strip& strip, bool alongX) {
    strip.stepWeight *= 2;
    if (alongX) {
        DoubleWidthLinear(strip.Image(), scratchImage.get(), strip.width, strip.height);
        strip.Grow(2, 1);
    } else {
        DoubleHeightLinear(strip.Image(), scratchImage.get(), strip.width, strip.height);
        strip.Grow(1, 2);
    }
    workImage.swap(scratchImage);
    return strip.ReportStep() &&
           RunPasses(strip, laterSharpenPasses, &Dir8Doubler::Sharpen, edgeLevel);
}

// The doubling that reaches the target's width is sharpened by how much of it the target needs.
int Dir8Doubler::LaterSharpenLevel(int32_t widthBefore) const {
    if (2 * widthBefore < dstWidth) return edgeLevel * 3 / 4;
    // For 400 columns on the way to 700, 0.75 of the doubling is needed and a level of 100 becomes
    // 75; on the way to 500 the floor of 0.5 makes it 50.
    const double needed = static_cast<double>(dstWidth) / widthBefore - 1;
    return static_cast<int>(edgeLevel * std::max(needed, 0.5));
}

// One of several strips always loses one side, which the buffers' height counts on: the bottom,
// if a reduction has left it all the destination rows.
void Dir8Doubler::Trim(Strip& strip, int32_t count) const {
    if (stripCount == 1) return;
    const bool sharesTop = strip.firstDestRow > 0;
    const bool sharesBottom = strip.endDestRow < dstHeight;
    strip.height -= sharesTop && sharesBottom ? 2 * count : count;
    if (sharesTop) {
        strip.topCrop += count;
        // Set rather than added to, since Grow has just cleared it, while topCrop sums up over the
        // doublings.
        strip.cropOffset = count * kChannels * strip.width;
    }
}

bool Dir8Doubler::WriteRows(Strip& strip) const {
    // If two doublings trimmed 6 and then 4 rows at the top, topCrop is 2 * 6 + 4 = 16.
    const int32_t originRow = yFactor * strip.firstSourceRow + strip.topCrop;
    for (int32_t k = strip.firstDestRow; k < strip.endDestRow; ++k) {
        uint8_t* row = nullptr;
        if (!strip.callbacks.Write(row, k, dstWidth)) return false;
        ResampleOutputRow(strip.Image(), row, originRow, k);
    }
    return true;
}

bool Dir8Doubler::DoubleWidthLinear(const uint8_t* src, uint8_t* dst, int32_t width,
                                    int32_t height) {
    if (!src || !dst) return false;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x, src += kChannels, dst += 2 * kChannels) {
            CopyPixel(dst, src);
            // The last pixel has no right neighbour and is repeated: 10, 20, 30 becomes 10, 15,
            // 20, 25, 30, 30.
            MeanPixel(dst + kChannels, src, x < width - 1 ? src + kChannels : src);
        }
    }
    return true;
}

bool Dir8Doubler::DoubleHeightLinear(const uint8_t* src, uint8_t* dst, int32_t width,
                                     int32_t height) {
    if (!src || !dst) return false;
    const ptrdiff_t stride = width * kChannels;
    for (int32_t y = 0; y < height; ++y, src += stride, dst += 2 * stride) {
        std::memcpy(dst, src, stride);
        std::transform(src, src + stride, y < height - 1 ? src + stride : src, dst + stride, Mean);
    }
    return true;
}

// `strip` starts at row `originRow` of the whole enlarged image.
bool Dir8Doubler::ResampleOutputRow(const uint8_t* strip, uint8_t* dstRow, int32_t originRow,
                                    int32_t k) const {
    const ptrdiff_t stride = workWidth * kChannels;
    const int32_t row = rows.Pixel(k);
    // Above the first row and from rowBorder on, both pointers name the same row, so none beyond
    // the image's edge is read. With an originRow of 196, row 200 lies 4 strides into the strip.
    const uint8_t* upper = row < 0 ? strip : strip + (row - originRow) * stride;
    const uint8_t* lower = row < 0 || k >= rowBorder ? upper : upper + stride;
    ResampleBilinearRow(kernels, {upper, lower, rows.Fractions()[k]}, columns, columnBorder,
                        workWidth - xFactor, dstRow);
    return true;
}

}  // namespace Ovscale
