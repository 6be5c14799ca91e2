/*
 * Reads pixels off the main dialog and compares them with one another, not with stored pictures,
 * so fonts and themes matter little. Look brings the window up to date and copies an area; one
 * test compares the same field for different pictures, the other follows the darkest pixel of one
 * area while the settings change.
 */
#include <algorithm>
#include <vector>

#include "tests/support/export/export_fixture.h"

namespace {

using namespace standin;
using Painting = ExportFixture;
using Pixels = std::vector<COLORREF>;

Pixels Look(const Dialog& main, const RECT& area) {
    Pixels pixels;
    Perform([&] {
        // Paints what is still pending; otherwise the pixels could show the state before the last
        // change.
        UpdateWindow(main.Window());
        HDC dc = GetDC(main.Window());
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                pixels.push_back(GetPixel(dc, x, y));
            }
        }
        ReleaseDC(main.Window(), dc);
    });
    return pixels;
}

// Equal values look the same.
TEST_F(Painting, ShowsTheSourceWidthInTheChosenUnit) {
    const auto inInches = [this](int width, double resolution) {
        constexpr RECT kValue = {130, 43, 170, 65};
        picture = Dimensions(width, 400, resolution);
        Pixels pixels;
        Run([&](const Dialog& main) {
            main.Select(IDC_SOURCE_WIDTH_UNIT, 1);
            pixels = Look(main, kValue);
        });
        return pixels;
    };
    // 600 / 300 and 144 / 72 are both 2 inches. Further down, a resolution of 0 has to look like
    // 1.
    EXPECT_TRUE(inInches(600, 300) == inInches(144, 72));
    const Pixels atLowestResolution = inInches(600, 1);
    EXPECT_TRUE(inInches(600, 300) != atLowestResolution);
    EXPECT_TRUE(inInches(600, 0) == atLowestResolution);
}

TEST_F(Painting, ShowsTheChainDarkGreyOrNotAtAll) {
    Run([](const Dialog& main) {
        // The smallest COLORREF is the darkest as long as the pixels are grey, with all three
        // parts equal. When it equals the face colour, no chain is drawn.
        const auto darkest = [&] { return std::ranges::min(Look(main, {303, 218, 324, 252})); };
        const COLORREF custom = darkest();
        main.Click(IDC_PAPER_SIZE);
        const COLORREF paper = darkest();
        main.Click(IDC_CONSTRAIN);
        EXPECT_LT(custom, paper);
        EXPECT_LT(paper, darkest());
        EXPECT_EQ(darkest(), GetSysColor(COLOR_3DFACE));
    });
}

}  // namespace
