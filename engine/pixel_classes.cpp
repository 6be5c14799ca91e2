/*
 * Gives each position of a lattice, twice as wide and high as the image, a PixelClass based on two
 * signed direction fields. AnalyzeDirectionsAndClasses fixes the order: the map starts Flat,
 * crossings are tagged between MeasureFields and CompleteFields, tips after both, and Classify
 * then fills in the inner positions still untagged. The tests read only the fields and write only
 * the class map, so footprints may overlap and centres may be visited in any order.
 */
#include "engine/pixel_classes.h"

#include <algorithm>

#include "engine/dir8_doubler.h"

namespace Ovscale {
namespace {

// Lattice positions around a centre, both ends included.
struct Footprint {
    int left;
    int right;
    int top;
    int bottom;
};

// A centre's neighbourhood as the crossing tests see it. They are written for one orientation;
// the other is the same picture upside down, which also turns falling diagonals into rising ones.
class View {
public:
    enum Orientation : int { Upright = 1, UpsideDown = -1 };

    // Negating the stride makes dy count upwards, and negating the diagonal's sign swaps Falls and
    // Rises. Axis values need no sign, because a horizontal edge stays horizontal when flipped.
    View(const Centre& row, ptrdiff_t x, Orientation sign)
        : axis(row.axis + 2 * x),
          diagonal(row.diagonal + 2 * x),
          classes(row.classes + 2 * x),
          stride(sign * row.stride),
          threshold(row.threshold),
          sign(sign) {}

    bool IsHorizontal(int dx, int dy) const { return axis[dy * stride + dx] > threshold; }
    bool IsVertical(int dx, int dy) const { return axis[dy * stride + dx] < -threshold; }
    bool Falls(int dx, int dy) const { return sign * diagonal[dy * stride + dx] > threshold; }
    bool Rises(int dx, int dy) const { return sign * diagonal[dy * stride + dx] < -threshold; }

    // Footprints flip with the view: {0, 2, -1, 0} covers the centre's row and the one above it
    // when upright, but the centre's row and the one below it when upside down.
    void Tag(const Footprint& footprint) const {
        for (int dy = footprint.top; dy <= footprint.bottom; ++dy) {
            for (int dx = footprint.left; dx <= footprint.right; ++dx) {
                classes[dy * stride + dx] = PixelClass::Crossing;
            }
        }
    }

private:
    const int8_t* axis;
    const int8_t* diagonal;
    PixelClass* classes;
    ptrdiff_t stride;
    int threshold;
    int sign;
};

inline void TestRawValues(const View& centre) {
    // A rising centre is handled by the upside-down view, where it reads as falling.
    if (!centre.Falls(0, 0)) return;
    if (centre.Rises(2, 0)) centre.Tag({0, 2, -1, 0});
    if (centre.Rises(-2, 0)) centre.Tag({-2, 0, 0, 1});
    if (centre.Rises(0, 2)) centre.Tag({-1, 0, 0, 2});
    if (centre.Rises(0, -2)) centre.Tag({0, 1, -2, 0});

    constexpr Footprint kCell{-1, 1, -1, 1};
    if (centre.IsHorizontal(2, 0) && centre.IsVertical(0, -2)) {
        centre.Tag(kCell);
        centre.Tag({0, 2, -2, 0});
    } else if (centre.IsHorizontal(-2, 0) && centre.IsVertical(0, 2)) {
        centre.Tag(kCell);
        centre.Tag({-2, 0, 0, 2});
    }
}

inline void TestFinalValues(const View& centre) {
    if (centre.IsHorizontal(0, 0)) {
        // The upside-down view finds the mirrored case, rising on the right and falling on the
        // left, and tags the row above instead of the row below.
        if (centre.Falls(2, 0) && centre.Rises(-2, 0)) centre.Tag({-1, 1, 0, 1});
    } else if (centre.IsVertical(0, 0)) {
        // Turning these two upside down changes neither, so each is found twice, harmlessly.
        if (centre.Falls(0, 2) && centre.Rises(0, -2)) centre.Tag({0, 1, -1, 1});
        if (centre.Rises(0, 2) && centre.Falls(0, -2)) centre.Tag({-1, 0, -1, 1});
    }
}

}  // namespace

void TagRawCrossing(const Centre& row, ptrdiff_t x) {
    TestRawValues({row, x, View::Upright});
    TestRawValues({row, x, View::UpsideDown});
}

void TagTip(const Centre& row, ptrdiff_t x) {
    TestFinalValues({row, x, View::Upright});
    TestFinalValues({row, x, View::UpsideDown});
}

void Kernels::TagRawCrossings(Centre centre, int32_t count) const {
    for (int32_t x = 0; x < count; ++x) {
        TagRawCrossing(centre, x);
    }
}

void Kernels::TagTips(Centre centre, int32_t count) const {
    for (int32_t x = 0; x < count; ++x) {
        TagTip(centre, x);
    }
}

void Kernels::Classify(const int8_t* axis, const int8_t* diagonal, PixelClass* classes,
                       int32_t count) const {
    for (int32_t i = 0; i < count; ++i) {
        // Keeps the tags of both earlier tests, so this pass has to come after them.
        if (classes[i] == PixelClass::Crossing) continue;
        // The axis wins where both fields are set, and any nonzero value counts, whatever the
        // threshold. Where both are 0 the class stays as it was.
        if (axis[i] != 0) {
            classes[i] = axis[i] > 0 ? PixelClass::Horizontal : PixelClass::Vertical;
        } else if (diagonal[i] != 0) {
            classes[i] = PixelClass::Diagonal;
        }
    }
}

bool Dir8Doubler::AnalyzeDirectionsAndClasses(const uint8_t* image, int32_t width, int32_t height) {
    if (!image || !axisField || !diagonalField || !classMap) return false;
    const ptrdiff_t stride = ptrdiff_t{2} * width;
    const int32_t latticeRows = 2 * height;

    // Leaves out the first row and column of cells, so that every footprint stays in the lattice.
    const auto tagCentres = [&](auto kernel) {
        // With a height of 10 the lattice has 20 rows and the centres lie on rows 3, 5 and so on
        // to 17. A footprint reaches 2 further, to row 19 at most. Columns work the same way.
        for (int32_t y = 3; y < latticeRows - 2; y += 2) {
            const ptrdiff_t i = y * stride + 3;
            const Centre first{&axisField[i], &diagonalField[i], &classMap[i], stride,
                               flatThreshold};
            (kernels.*kernel)(first, width - 2);
        }
    };

    std::fill_n(classMap.get(), latticeRows * stride, PixelClass::Flat);
    MeasureFields(image, width, height);
    tagCentres(&Kernels::TagRawCrossings);
    CompleteFields(width, height);
    tagCentres(&Kernels::TagTips);
    for (int32_t y = 1; y < latticeRows - 1; ++y) {
        const ptrdiff_t i = y * stride + 1;
        kernels.Classify(&axisField[i], &diagonalField[i], &classMap[i], 2 * width - 2);
    }
    return true;
}

}  // namespace Ovscale
