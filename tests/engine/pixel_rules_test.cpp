/*
 * Checks rules of the engine on images small enough to work out by hand. The first test runs whole
 * resize jobs; the others call the midpoint interpolation and the noise filter directly, so that a
 * failure points to one step.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/expansion.h"
#include "engine/noise_filter.h"
#include "resize_job.h"

namespace {

using namespace Ovscale;

TEST(PixelRules, FlatImageStaysFlatWhenEnlarged) {
    // Both ends of the range and a value between, so that drift either way shows in the exact
    // comparison.
    const auto flat = [](int, int, int c) { return std::array{255, 0, 77}[c]; };
    // Slight, uneven and one-sided enlargement, and a single pixel that has no neighbours.
    const std::pair<Size, Size> cases[] = {
        {{9, 9}, {10, 10}}, {{11, 9}, {95, 200}}, {{20, 20}, {90, 7}}, {{1, 1}, {30, 9}}};
    for (const auto& [source, target] : cases) {
        SCOPED_TRACE(target);
        ResizeJob job(DrawImage(source, flat), target);
        job.SetLevels(255, 255);
        ASSERT_EQ(job.Run(), ResultCode::Ok);
        EXPECT_EQ(job.output.bytes, DrawImage(target, flat).bytes);
    }
}

TEST(PixelRules, MidpointJoinsTheFlatterSideOfAStrongStep) {
    // For 0, 100, 200, 200 the plain middle is 150. Strength 255 pulls it to 188, and 510 all the
    // way to the flat side's 200.
    const struct {
        std::array<int, 4> line;
        int strength;
        int midpoint;
    } cases[] = {
        {{0, 0, 31, 200}, 510, 15},     {{0, 50, 100, 150}, 255, 75},
        {{0, 100, 200, 200}, 255, 188}, {{0, 100, 200, 200}, 510, 200},
        {{0, 0, 100, 200}, 255, 10},    {{0, 0, 100, 200}, 510, 0},
        {{0, 223, 255, 0}, 0, 255},     {{255, 32, 0, 255}, 0, 0},  // the bulge is clamped
    };
    const auto tables = std::make_unique<DoublerTables>();
    for (const auto& each : cases) {
        const Image line = DrawImage({4, 1}, [&](int x, int, int) { return each.line[x]; });
        uint8_t midpoint[kChannels];
        // The midpoint lies between the second and third pixels, and the pointer names the second.
        InterpolateMidpoint(*tables, &line.bytes[kChannels], kChannels, midpoint, each.strength);
        EXPECT_EQ(midpoint[1], each.midpoint) << "case " << &each - cases;
    }
}

TEST(PixelRules, NoiseFilterSoftensFaintSpecksAndKeepsStrongOnes) {
    // On a ground of 100, a speck of 110 sinks to 106 and 102 as the level rises, while one of 200
    // stays even at 255.
    const struct {
        int speck;
        uint8_t level;
        int filtered;
        int neighbour;
    } cases[] = {
        {110, 1, 110, 100}, {110, 127, 106, 100}, {110, 255, 102, 101}, {200, 255, 200, 100}};
    NoiseFilter filter(FastestKernels());
    ASSERT_TRUE(filter.Allocate(81));
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const Image image = DrawImage(
            {9, 9}, [&](int x, int y, int) { return x == 4 && y == 4 ? each.speck : 100; });
        std::vector<uint8_t> result(image.bytes.size());
        filter.SetLevel(each.level);
        ASSERT_TRUE(filter.Filter(image.bytes.data(), result.data(), 9, 9));
        // With 81 pixels, half the bytes falls inside pixel 40, the speck at 4, 4. One pixel back
        // is its left neighbour.
        const size_t middle = result.size() / 2;
        EXPECT_EQ(result[middle], each.filtered);
        EXPECT_EQ(result[middle - kChannels], each.neighbour);
    }
}

}  // namespace
