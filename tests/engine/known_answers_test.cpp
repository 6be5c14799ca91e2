/*
 * Pins the engine's exact output: each case draws a source, resizes it and compares the CRC-32 of
 * all output bytes with a stored digest. Every case runs with the plain and the fastest kernels
 * against the same digest, so the two sets must agree with it and with each other. A mismatch
 * tells that some byte differs, but not which one.
 */
#include <gtest/gtest.h>

#include "resize_job.h"

namespace {

using namespace Ovscale;

// As a strip height, 0 selects Run instead of RunInStrips.
constexpr int32_t kOneStrip = 0;

struct KnownAnswer {
    const char* name;
    Size source;
    Size target;
    // The three OneDoubling cases share their sizes and differ only here: both levels 0, then only
    // noise at 255, then only edges at 255. Which of them fail hints at the stage that changed.
    uint8_t noiseLevel;
    uint8_t edgeLevel;
    int32_t stripRows;
    uint32_t crc;
    // Last and with a default, so that only rows with another subject need to name one.
    Image (*draw)(Size) = DrawRings;
};

// The digests come from models of the arithmetic that were written apart from the engine.
constexpr KnownAnswer kKnownAnswers[] = {
    {"BothSidesShrink", {64, 48}, {40, 30}, 128, 128, kOneStrip, 0xbb02e795},
    {"SmallToSmall", {5, 5}, {8, 100}, 128, 128, kOneStrip, 0xa6c1bbf4},
    {"SmallRaisedFirst", {5, 5}, {20, 20}, 128, 128, kOneStrip, 0x81d2827b},
    {"SmallRaisedBilinearly", {2, 30}, {40, 90}, 128, 128, kOneStrip, 0x2e74b794},
    {"OneDoubling", {64, 48}, {128, 48}, 0, 0, kOneStrip, 0x1defaf94},
    {"OneDoublingDenoised", {64, 48}, {128, 48}, 255, 0, kOneStrip, 0x9e77c0dd},
    {"OneDoublingWithShock", {64, 48}, {128, 48}, 0, 255, kOneStrip, 0xcdd0f574},
    {"NoLaterSharpening", {64, 48}, {100, 75}, 128, 128, kOneStrip, 0xb0187654},
    {"FourTimes", {64, 48}, {256, 192}, 128, 128, kOneStrip, 0xb71ed655},
    {"LevelFromRemainingScale", {64, 48}, {230, 170}, 64, 192, kOneStrip, 0x4b193fff},
    {"ThreeDoublings", {64, 48}, {700, 500}, 192, 255, kOneStrip, 0x0f587fb2},
    {"WidthOnly", {64, 48}, {600, 40}, 128, 128, kOneStrip, 0x776652ac},
    {"HeightOnlyAfterTwo", {64, 48}, {150, 900}, 1, 64, kOneStrip, 0x7634a09d},
    {"FactorStopsAt64", {10, 10}, {1000, 1000}, 128, 128, kOneStrip, 0x1d9477fd},
    {"Strips", {64, 48}, {600, 450}, 128, 128, 20, 0xf8eedbab},
    {"SmallestStrips", {64, 48}, {64, 400}, 128, 128, 9, 0x86879945},
    {"ShrinkingHeightReachesLastStrip", {9, 10}, {36, 3}, 128, 128, 9, 0x71e33228},
    {"ExactlyTwice", {64, 48}, {128, 96}, 128, 128, kOneStrip, 0x3c63fdbd},
    {"OneSideBeyondTwice", {64, 48}, {100, 200}, 128, 128, kOneStrip, 0xa59588fe},
    {"NarrowestNotRaisedBilinearly", {3, 30}, {40, 90}, 128, 128, kOneStrip, 0x1c3a3720},
    // These reach every kind of crossing, which the rings do not.
    {"Noise", {41, 30}, {164, 120}, 0, 255, kOneStrip, 0x54ef37bd, DrawNoise},
    {"BlackAndWhite", {41, 30}, {164, 120}, 0, 255, kOneStrip, 0xc65101e9, DrawBlackAndWhite},
};

class KnownAnswers : public testing::TestWithParam<KnownAnswer> {};

TEST_P(KnownAnswers, HoldWithEitherKernels) {
    const KnownAnswer& known = GetParam();
    // Nothing is skipped on a processor without vector kernels. Should both calls return the same
    // set, it simply runs twice, traced as plain.
    for (const Kernels* kernels : {&PlainKernels(), &FastestKernels()}) {
        SCOPED_TRACE(kernels == &PlainKernels() ? "plain" : "vector");
        ResizeJob job(known.draw(known.source), known.target, *kernels);
        job.SetLevels(known.noiseLevel, known.edgeLevel);
        // A job that fails has no output worth a digest, so this ends the test. The digest check
        // below does not, so one run shows whether one set of kernels is wrong or both.
        ASSERT_EQ(known.stripRows == kOneStrip ? job.Run() : job.RunInStrips(known.stripRows),
                  ResultCode::Ok);
        EXPECT_EQ(Crc32(job.output.bytes), known.crc);
    }
}

// Each name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Engine, KnownAnswers, testing::ValuesIn(kKnownAnswers),
                         [](const auto& info) { return info.param.name; });

}  // namespace
