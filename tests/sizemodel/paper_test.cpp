/*
 * Checks how a Paper's resolution and orientation turn its size into pixels, how GetKind finds the
 * kind of a Custom paper from those pixels, and what equality compares. CustomCopy drops the
 * stored kind of a preset, so the kind has to be worked out again.
 */
#include "sizemodel/paper.h"

#include <gtest/gtest.h>

#include <utility>

namespace Ovscale {
namespace {

std::pair<int, int> PixelsOf(const Paper& paper) {
    return {paper.GetWidthPixels(), paper.GetHeightPixels()};
}

Paper CustomCopy(Paper paper, float resolution = 72, bool landscape = false) {
    paper.kind = PaperKind::Custom;
    paper.resolution = resolution;
    paper.landscape = landscape;
    return paper;
}

TEST(Paper, StandardKindsHaveTheirPixelsAndAreIdentifiedByThem) {
    const struct {
        Paper preset;
        std::pair<int, int> pixels;
    } byKind[] = {
        {LetterPaper(), {612, 792}}, {LegalPaper(), {612, 1008}}, {A0Paper(), {2383, 3370}},
        {A1Paper(), {1683, 2383}},   {A2Paper(), {1190, 1683}},   {A3Paper(), {841, 1190}},
        {A4Paper(), {595, 841}},     {A5Paper(), {419, 595}},     {A6Paper(), {297, 419}},
        {B4PaperISO(), {708, 1000}}, {B4PaperJIS(), {728, 1031}}, {B5PaperISO(), {498, 708}},
        {B5PaperJIS(), {515, 728}},  {B6PaperISO(), {354, 498}},  {B6PaperJIS(), {362, 515}},
        {HagakiPaper(), {283, 419}}, {LPaper(), {2267, 3118}},
    };
    // The rows follow the numeric order of PaperKind from 0, because the row number is cast to the
    // kind. After 17 rows the number is 17, which has no preset.
    int number = 0;
    for (const auto& [preset, pixels] : byKind) {
        SCOPED_TRACE(number);
        const auto kind = static_cast<PaperKind>(number++);
        EXPECT_EQ(PixelsOf(CreatePaper(kind)), pixels);
        EXPECT_EQ(preset, CreatePaper(kind));
        EXPECT_EQ(CustomCopy(preset).GetKind(), kind);
    }

    const Paper none = CreatePaper(static_cast<PaperKind>(number));
    EXPECT_EQ(none.GetKind(), PaperKind::Custom);
    EXPECT_EQ(PixelsOf(none), std::pair(0, 0));
}

TEST(Paper, ResolutionAndOrientationDecideThePixelsAndSoACustomKind) {
    EXPECT_EQ(PixelsOf(CustomCopy(A4Paper(), 300, true)), std::pair(3507, 2480));
    // A4 at 144 has 1190 x 1683 pixels, which is A2 at 72. Letter doubles to 1224 x 1584, which
    // matches no kind, and a turned A4 is 841 x 595 rather than 595 x 841.
    EXPECT_EQ(CustomCopy(A4Paper(), 144).GetKind(), PaperKind::A2);
    EXPECT_EQ(CustomCopy(LetterPaper(), 144).GetKind(), PaperKind::Custom);
    EXPECT_EQ(CustomCopy(A4Paper(), 72, true).GetKind(), PaperKind::Custom);

    // A stored kind other than Custom is answered as it stands, although these pixels are A2's.
    A4Paper doubled;
    doubled.resolution = 144;
    EXPECT_EQ(doubled.GetKind(), PaperKind::A4);
}

TEST(Paper, EqualityIgnoresOnlyTheSizeInMetres) {
    Paper nearlyA4 = CustomCopy(A4Paper());
    // A tenth of a millimetre adds about 0.28 pixel at 72, so the width still comes to 595.
    nearlyA4.width += 0.0001f;
    EXPECT_EQ(nearlyA4, A4Paper());
    nearlyA4.extra[3] = 1;
    EXPECT_NE(nearlyA4, A4Paper());

    // The same kind and pixels as A2, at another resolution.
    EXPECT_NE(CustomCopy(A4Paper(), 144), A2Paper());
    EXPECT_NE(CustomCopy(Paper(), 72, true), Paper());
}

}  // namespace
}  // namespace Ovscale
