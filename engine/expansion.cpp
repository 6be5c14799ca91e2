/*
 * Doubles an image in width and height in three passes over one destination. ExpandMidpoints
 * copies the source pixels to the vertices and interpolates between them, CorrectDiagonals reworks
 * the midpoints that lie on slanted edges, and FillCentres computes the positions left over from
 * the finished vertices and midpoints. That order matters, since each pass reads what the one
 * before has written. The last two also need the intensity map and both direction fields of the
 * same image, which they reach through a Vertex. The passes deal with the borders, while the
 * Kernels methods apply the single-pixel rules along a row.
 */
#include "engine/expansion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/dir8_doubler.h"

namespace Ovscale {
namespace {

// The value of a pull that leaves the mean alone; 0 and 255 reach the first and the second pixel.
constexpr int kNoPull = 127;

// A source pixel's distance from another, or a lattice position's from a vertex.
struct Offset {
    ptrdiff_t x;
    ptrdiff_t y;
};

// Everything around one vertex.
class Surroundings {
public:
    Surroundings(const Vertex& row, ptrdiff_t x) : row(row), x(x) {}

    uint8_t* Pixel(Offset at) const { return row.pixel + Position(at) * kChannels; }
    // Positive where the image changes more from top to bottom than from left to right, as at a
    // horizontal edge; negative at a vertical one.
    int Axis(Offset at) const { return row.axis[Position(at)]; }
    // Positive where an edge runs from top left to bottom right, negative where it runs from
    // bottom left to top right.
    int Diagonal(Offset at) const { return row.diagonal[Position(at)]; }
    // Only vertices have one.
    int Intensity(Offset at) const { return row.intensity[at.y / 2 * row.width + x + at.x / 2]; }
    int Likeness(Offset a, Offset b) const { return 255 - std::abs(Intensity(a) - Intensity(b)); }

private:
    // Source pixel x stands at lattice column 2 * x, and a lattice row is 2 * width positions
    // long. The fields use this index as it is; the image multiplies it by kChannels.
    ptrdiff_t Position(Offset at) const { return at.y * 2 * row.width + 2 * x + at.x; }

    Vertex row;
    ptrdiff_t x;
};

// Where the slope changes the same way on both sides of a step, the curve bulges past the mean.
int Bulge(int before, int step, int after) {
    // For pixels 0, 10, 50 and 120 the slopes are 10, 40 and 70. Both changes are 30, so the bulge
    // is 30 >> 2 = 7 and the caller lowers the mean from 30 to 23.
    const int first = step - before;
    const int second = after - step;
    if (first < 0 && second < 0) return std::max(first, second) >> 2;
    if (first > 0 && second > 0) return std::min(first, second) >> 2;
    return 0;
}

// Positive toward the second pixel: the midpoint joins the side where the image is flatter. A
// slope against the step counts half.
int Pull(int before, int step, int after) {
    const auto along = [step](int slope) {
        // Turning the signs round for a falling step makes both directions behave alike. With step
        // 40, before 20 and after -10 the pull is 20 - (-5) = 25.
        const int signedSlope = step > 0 ? slope : -slope;
        return signedSlope < 0 ? signedSlope / 2 : signedSlope;
    };
    return along(before) - along(after);
}

// Between the ends the first pixel's weights sum to 127 of 128, which darkens slightly.
int ApplyPull(int first, int mean, int second, int pull) {
    // The formula for small pulls would miss the first pixel: 200 * 127 >> 7 is 198.
    if (pull == 0) return first;
    if (pull == 255) return second;
    if (pull < kNoPull) return (first * (kNoPull - pull) + mean * pull) >> 7;
    return (second * (pull - kNoPull) + mean * (255 - pull)) >> 7;
}

// Blends a midpoint toward the two vertices `reach` before and after it along its diagonal, if
// neither contradicts its directions. `axisSign` is that of an edge between its two pixels.
void CorrectMidpoint(const Surroundings& around, Offset midpoint, Offset reach, int axisSign) {
    const int axis = axisSign * around.Axis(midpoint);
    const int diagonal = around.Diagonal(midpoint);
    if (axis <= 0 || diagonal == 0) return;

    // For kTop with reach {1, 2}, a positive diagonal joins {0, -2} to {2, 2}, a negative one {0,
    // 2} to {2, -2}. Both ends are vertices, so no correction reads another midpoint and their
    // order is free.
    const ptrdiff_t dy = diagonal > 0 ? reach.y : -reach.y;
    const Offset first{midpoint.x - reach.x, midpoint.y - dy};
    const Offset second{midpoint.x + reach.x, midpoint.y + dy};
    const auto contradicts = [&](Offset end) {
        // An end whose direction is 0 does not object; only the opposite sign does.
        return axisSign * around.Axis(end) < 0 || diagonal * around.Diagonal(end) < 0;
    };
    if (contradicts(first) || contradicts(second)) return;

    // At most 254 * 255 >> 8 = 253. With axis 60, diagonal 40 and ends of equal intensity it is
    // 99, and a mean of 200 turns a channel of 100 into (200 * 99 + 100 * 156) >> 8 = 138.
    const int weight = ((axis + std::abs(diagonal)) * around.Likeness(first, second)) >> 8;
    uint8_t* pixel = around.Pixel(midpoint);
    for (int c = 0; c < kChannels; ++c) {
        const int mean = Mean(around.Pixel(first)[c], around.Pixel(second)[c]);
        pixel[c] = static_cast<uint8_t>((mean * weight + pixel[c] * (255 - weight)) >> 8);
    }
}

// The positions of a cell.
constexpr Offset kTopLeft{0, 0}, kTop{1, 0}, kTopRight{2, 0};
constexpr Offset kLeft{0, 1}, kCentre{1, 1}, kRight{2, 1};
constexpr Offset kBottomLeft{0, 2}, kBottom{1, 2}, kBottomRight{2, 2};

// Two pixels on opposite sides of a centre and how much they count, from 0 to 253. Without a
// direction there is no pair, and it sums to 0.
struct Pair {
    const uint8_t* first;
    const uint8_t* second;
    int weight;

    int Sum(int channel) const { return first[channel] + second[channel]; }
};

// Gives a missing pair real pixels to point at, so FillCentre can sum it without a test.
constexpr uint8_t kBlack[kChannels] = {};
constexpr Pair kNoPair{kBlack, kBlack, 0};

Pair AxialPair(const Surroundings& cell, int axis) {
    if (axis == 0) return kNoPair;
    const int fall = cell.Intensity(kTopLeft) - cell.Intensity(kBottomRight);
    const int rise = cell.Intensity(kTopRight) - cell.Intensity(kBottomLeft);
    // Midpoints have no intensity, so the corners stand in: fall - rise is the left column minus
    // the right one, fall + rise the top row minus the bottom one. Each adds two differences,
    // hence the halving below. A contrast of 40 with axis 64 weighs 235 * 64 >> 7 = 117.
    const int contrast = std::abs(axis > 0 ? fall - rise : fall + rise);
    const int weight = ((255 - (contrast >> 1)) * std::abs(axis)) >> 7;
    if (axis > 0) return {cell.Pixel(kLeft), cell.Pixel(kRight), weight};
    return {cell.Pixel(kTop), cell.Pixel(kBottom), weight};
}

Pair DiagonalPair(const Surroundings& cell, int diagonal) {
    if (diagonal == 0) return kNoPair;
    const Offset first = diagonal > 0 ? kTopLeft : kBottomLeft;
    const Offset second = diagonal > 0 ? kBottomRight : kTopRight;
    const int weight = (cell.Likeness(first, second) * std::abs(diagonal)) >> 7;
    return {cell.Pixel(first), cell.Pixel(second), weight};
}

// A vertex and the midpoint to its right, where the four pixels of the rule are not all there.
void ExpandPlainly(uint8_t* dst, const uint8_t* pixel, const uint8_t* next) {
    CopyPixel(dst, pixel);
    MeanPixel(dst + kChannels, pixel, next);
}

}  // namespace

// Reads from one step before `p1` to two steps after it, so the caller must keep away from the
// borders. `step` is kChannels along a row and the stride down a column.
void InterpolateMidpoint(const DoublerTables& tables, const uint8_t* p1, ptrdiff_t step,
                         uint8_t* dst, int strength) {
    const uint8_t* p0 = p1 - step;
    const uint8_t* p2 = p1 + step;
    const uint8_t* p3 = p2 + step;
    int pulls = 0;
    for (int c = 0; c < kChannels; ++c) {
        dst[c] = Mean(p1[c], p2[c]);
        const int rise = p2[c] - p1[c];
        // A channel with a weak step adds no pull, but it still takes the common one below if
        // another channel has a strong step.
        if (std::abs(rise) < kStrongStep) continue;
        const int before = p1[c] - p0[c];
        const int after = p3[c] - p2[c];
        dst[c] = ClampToByte(dst[c] - Bulge(before, rise, after));
        pulls += Pull(before, rise, after) * strength / 256;
    }
    if (pulls == 0) return;

    // The offset puts a sum of 0 at index 381, and the clamp keeps the index within 0 to 765. A
    // sum of -90 gives a pull of 97, which moves a mean of 23 beside a first pixel of 10 to (10 *
    // 30 + 23 * 97) >> 7 = 19.
    const int pull = tables.divideBy3Table[std::clamp(pulls + 3 * kNoPull, 0, 3 * 255)];
    for (int c = 0; c < kChannels; ++c) {
        dst[c] = static_cast<uint8_t>(ApplyPull(p1[c], dst[c], p2[c], pull));
    }
}

void CorrectMidpointAcross(const Vertex& row, ptrdiff_t x) {
    CorrectMidpoint({row, x}, kTop, {1, 2}, -1);
}

void CorrectMidpointDown(const Vertex& row, ptrdiff_t x) {
    CorrectMidpoint({row, x}, kLeft, {2, 1}, 1);
}

void FillCentre(const DoublerTables& tables, const Vertex& row, ptrdiff_t x) {
    const Surroundings cell(row, x);
    const int axis = cell.Axis(kCentre);
    const int diagonal = cell.Diagonal(kCentre);
    uint8_t* centre = cell.Pixel(kCentre);
    if (axis == 0 && diagonal == 0) {
        const Pair across{cell.Pixel(kLeft), cell.Pixel(kRight), 0};
        const Pair down{cell.Pixel(kTop), cell.Pixel(kBottom), 0};
        for (int c = 0; c < kChannels; ++c) {
            centre[c] = static_cast<uint8_t>((across.Sum(c) + down.Sum(c)) >> 2);
        }
        return;
    }
    const Pair axial = AxialPair(cell, axis);
    const Pair slanted = DiagonalPair(cell, diagonal);
    const int share = tables.ratioTable[axial.weight][slanted.weight];
    for (int c = 0; c < kChannels; ++c) {
        // Each sum holds two pixels and the shares add up to 255, so the largest result is 255 *
        // 510 >> 9 = 254 and fits a byte.
        centre[c] =
            static_cast<uint8_t>((share * axial.Sum(c) + (255 - share) * slanted.Sum(c)) >> 9);
    }
}

void Kernels::ExpandAcross(const DoublerTables& tables, const uint8_t* src, uint8_t* dst,
                           int32_t count, int strength) const {
    for (int32_t i = 0; i < count; ++i, src += kChannels, dst += kVertexStep) {
        CopyPixel(dst, src);
        InterpolateMidpoint(tables, src, kChannels, dst + kChannels, strength);
    }
}

void Kernels::ExpandDown(const DoublerTables& tables, const uint8_t* src, ptrdiff_t stride,
                         uint8_t* dst, int32_t count, int strength) const {
    for (int32_t i = 0; i < count; ++i, src += kChannels, dst += kVertexStep) {
        InterpolateMidpoint(tables, src, stride, dst, strength);
    }
}

void Kernels::CorrectMidpoints(Vertex vertex, int32_t count) const {
    for (int32_t x = 0; x < count; ++x) {
        CorrectMidpointAcross(vertex, x);
        CorrectMidpointDown(vertex, x);
    }
}

void Kernels::FillCells(const DoublerTables& tables, Vertex vertex, int32_t count) const {
    for (int32_t x = 0; x < count; ++x) {
        FillCentre(tables, vertex, x);
    }
}

bool Dir8Doubler::ExpandMidpoints(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height,
                                  int strength) const {
    if (!src || !dst) return false;
    const ptrdiff_t stride = width * kChannels;
    for (int32_t y = 0; y < height; ++y, src += stride, dst += 4 * stride) {
        const uint8_t* last = src + stride - kChannels;
        uint8_t* nextRow = dst + 2 * stride;
        ExpandPlainly(dst, src, src + kChannels);
        // The rule needs one pixel before and two after. At width 8 this covers pixels 1 to 5, the
        // last of which reads pixels 4 to 7.
        kernels.ExpandAcross(tables, src + kChannels, dst + kVertexStep, width - 3, strength);
        ExpandPlainly(nextRow - 2 * kVertexStep, last - kChannels, last);
        // The position beyond the last pixel repeats it, as the mean of that pixel with itself.
        ExpandPlainly(nextRow - kVertexStep, last, last);

        // Down a column the rule needs one row above and two below; other rows take the plain
        // mean, and the last row is averaged with itself.
        if (y >= 1 && y < height - 2) {
            kernels.ExpandDown(tables, src, stride, nextRow, width, strength);
            continue;
        }
        const uint8_t* below = y < height - 1 ? src + stride : src;
        for (ptrdiff_t i = 0; i < stride; i += kChannels) {
            MeanPixel(nextRow + 2 * i, src + i, below + i);
        }
    }
    return true;
}

// The image and the fields have four positions for each source pixel, the intensity map one entry.
// At width 100, pixel (3, 2) has position 806 and intensity entry 203.
Vertex Dir8Doubler::VertexAt(uint8_t* image, ptrdiff_t width, ptrdiff_t x, ptrdiff_t y) const {
    const ptrdiff_t position = 4 * y * width + 2 * x;
    return {image + position * kChannels, &axisField[position], &diagonalField[position],
            &intensityMap[y * width + x], width};
}

bool Dir8Doubler::CorrectDiagonals(uint8_t* image, int32_t width, int32_t height) const {
    if (!image || !intensityMap || !axisField || !diagonalField) return false;
    // Corrections reach one vertex up, down, left and right, so the outermost vertices are left
    // out.
    for (int32_t y = 1; y < height - 1; ++y) {
        kernels.CorrectMidpoints(VertexAt(image, width, 1, y), width - 2);
    }
    return true;
}

bool Dir8Doubler::FillCentres(uint8_t* image, int32_t width, int32_t height) const {
    if (!image || !intensityMap) return false;
    const ptrdiff_t stride = width * kVertexStep;
    for (int32_t y = 0; y < height - 1; ++y) {
        kernels.FillCells(tables, VertexAt(image, width, 0, y), width - 1);
        // The last position of an odd row has no cell and repeats the midpoint to its left.
        uint8_t* beyond = image + (2 * y + 2) * stride - kChannels;
        CopyPixel(beyond, beyond - kChannels);
    }
    // No cells lie below the last vertices either, so their row is repeated whole.
    uint8_t* lastRow = image + (2 * height - 1) * stride;
    std::memcpy(lastRow, lastRow - stride, stride);
    return true;
}

}  // namespace Ovscale
