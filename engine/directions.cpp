#include <algorithm>
#include <cstdlib>

#include "engine/dir8_doubler.h"

namespace Ovscale {
namespace {

int8_t ClampDirection(int value) {
    return static_cast<int8_t>(std::clamp(value, -kMaxDirection, kMaxDirection));
}

int8_t MeanDirection(int8_t a, int8_t b) {
    return static_cast<int8_t>((a + b) >> 1);
}

// One of the two direction fields, as a lattice.
struct Field {
    int8_t* values;
    int32_t width;
    int32_t height;

    int8_t& At(ptrdiff_t x, ptrdiff_t y) const { return values[y * width + x]; }
    int32_t LastVertexX() const { return width - 2; }
    int32_t LastVertexY() const { return height - 2; }
};

void ClearBeyondLastPixel(const Field& field) {
    for (int32_t y = 0; y < field.height; ++y) {
        field.At(field.width - 1, y) = 0;
    }
    std::fill_n(&field.At(0, field.height - 1), field.width, 0);
}

// The outermost vertices have no four centres around them. There, a midpoint takes the centre
// next to it and a vertex the mean of two midpoints.
void CompleteBorderRow(const Field& field, int32_t y, int32_t centresY) {
    const int32_t last = field.LastVertexX();
    for (int32_t x = 1; x < last; x += 2) {
        field.At(x, y) = field.At(x, centresY);
    }
    for (int32_t x = 2; x < last; x += 2) {
        field.At(x, y) = MeanDirection(field.At(x - 1, y), field.At(x + 1, y));
    }
    field.At(0, y) = field.At(1, y);
    field.At(last, y) = field.At(last - 1, y);
}

// Includes the bottom corner, which is halved by the 0 beyond the last pixel.
void CompleteBorderColumn(const Field& field, int32_t x, int32_t centresX) {
    const int32_t last = field.LastVertexY();
    for (int32_t y = 1; y < last; y += 2) {
        field.At(x, y) = field.At(centresX, y);
    }
    for (int32_t y = 2; y <= last; y += 2) {
        field.At(x, y) = MeanDirection(field.At(x, y - 1), field.At(x, y + 1));
    }
}

}  // namespace

void Kernels::MeasureIntensities(const DoublerTables& tables, const uint8_t* pixels,
                                 uint8_t* intensities, int32_t count) const {
    for (int32_t i = 0; i < count; ++i, pixels += kChannels) {
        intensities[i] = tables.divideBy3Table[pixels[0] + pixels[1] + pixels[2]];
    }
}

// Each change across the cell is that of the channel in which it is largest.
void Kernels::MeasureCentres(const uint8_t* top, const uint8_t* bottom, int8_t* axis,
                             int8_t* diagonal, int32_t count) const {
    for (ptrdiff_t i = 0; i < count; ++i, top += kChannels, bottom += kChannels) {
        int down = 0;
        int across = 0;
        int falling = 0;
        int rising = 0;
        for (int c = 0; c < kChannels; ++c) {
            const int fall = top[c] - bottom[kChannels + c];
            const int rise = top[kChannels + c] - bottom[c];
            down = std::max(down, std::abs(fall + rise));
            across = std::max(across, std::abs(fall - rise));
            falling = std::max(falling, std::abs(fall));
            rising = std::max(rising, std::abs(rise));
        }
        axis[2 * i + 1] = ClampDirection(down - across);
        diagonal[2 * i + 1] = ClampDirection(2 * (rising - falling));
    }
}

// Fills the right one of each cell's two vertices in this row.
void Kernels::SumCentres(int8_t* vertices, ptrdiff_t stride, int32_t count) const {
    const int8_t* above = vertices - stride;
    const int8_t* below = vertices + stride;
    for (int32_t x = 2; x <= 2 * count; x += 2) {
        vertices[x] = ClampDirection(above[x - 1] + above[x + 1] + below[x - 1] + below[x + 1]);
    }
}

// Fills the centre and the top and left midpoints of each cell below this row.
void Kernels::InterpolateCells(int8_t* vertices, ptrdiff_t stride, int32_t count) const {
    int8_t* top = vertices;
    int8_t* middle = top + stride;
    const int8_t* bottom = middle + stride;
    for (int32_t x = 0; x < 2 * count; x += 2) {
        top[x + 1] = MeanDirection(top[x], top[x + 2]);
        middle[x] = MeanDirection(top[x], bottom[x]);
        middle[x + 1] = static_cast<int8_t>((top[x] + top[x + 2] + bottom[x] + bottom[x + 2]) >> 2);
    }
}

void Kernels::DropWeakValues(int8_t* values, int32_t count, int threshold) const {
    for (int32_t i = 0; i < count; ++i) {
        values[i] = std::abs(values[i]) < threshold ? int8_t{0} : values[i];
    }
}

bool Dir8Doubler::BuildIntensityMap(const uint8_t* image, int32_t pixels) {
    if (!image || !intensityMap) return false;
    kernels.MeasureIntensities(tables, image, intensityMap.get(), pixels);
    return true;
}

bool Dir8Doubler::AnalyzeDirections(const uint8_t* image, int32_t width, int32_t height) {
    if (!image || !axisField || !diagonalField) return false;
    MeasureFields(image, width, height);
    CompleteFields(width, height);
    return true;
}

// Leaves the raw value of every cell at its centre.
void Dir8Doubler::MeasureFields(const uint8_t* image, int32_t width, int32_t height) {
    const Field axis{axisField.get(), 2 * width, 2 * height};
    const Field diagonal{diagonalField.get(), 2 * width, 2 * height};
    const ptrdiff_t stride = width * kChannels;
    for (int32_t y = 0; y < height - 1; ++y) {
        kernels.MeasureCentres(image + y * stride, image + (y + 1) * stride, &axis.At(0, 2 * y + 1),
                               &diagonal.At(0, 2 * y + 1), width - 1);
    }
    ClearBeyondLastPixel(axis);
    ClearBeyondLastPixel(diagonal);
}

// Smooths the raw values: they are summed at the vertices, and spread from there to all positions.
void Dir8Doubler::CompleteFields(int32_t width, int32_t height) {
    for (int8_t* values : {axisField.get(), diagonalField.get()}) {
        const Field field{values, 2 * width, 2 * height};
        const int32_t lastX = field.LastVertexX();
        const int32_t lastY = field.LastVertexY();
        for (int32_t y = 2; y < lastY; y += 2) {
            kernels.SumCentres(&field.At(0, y), field.width, width - 2);
        }
        CompleteBorderRow(field, 0, 1);
        CompleteBorderRow(field, lastY, lastY - 1);
        CompleteBorderColumn(field, 0, 1);
        CompleteBorderColumn(field, lastX, lastX - 1);

        // No later cell reads the two rows that a row of cells completes.
        for (int32_t y = 0; y <= lastY; y += 2) {
            if (y < lastY) kernels.InterpolateCells(&field.At(0, y), field.width, width - 1);
            kernels.DropWeakValues(&field.At(0, y), 2 * field.width, flatThreshold);
        }
    }
}

}  // namespace Ovscale
