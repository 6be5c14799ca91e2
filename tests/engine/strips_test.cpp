/*
 * Checks that the engine gives the right picture when memory is too short to treat the source in
 * one piece. RunInStrips squeezes the memory until the strips are as low as a test wants, and the
 * output is then compared with a whole run or with a repetition. Other tests look at the search
 * for a strip height, at huge sizes and at the largest enlargements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/dir8_engine.h"
#include "memory_limit.h"
#include "resize_job.h"

namespace {

using namespace Ovscale;

TEST(Strips, SearchComesDownInTenthsAndThenHundredths) {
    ResizeJob job(DrawRings({16, 300}), {16, 301});
    int32_t previous = 300;
    for (const int32_t rows :
         {278, 248, 218, 188, 158, 128, 98, 68, 38, 35, 32, 29, 26, 23, 20, 17, 14, 11, 9}) {
        // Asking for one row less than the previous height moves the search on by a single step.
        // The steps are 30 rows, a tenth of 300, down to 38, then 3 rows down to 11, and the last
        // height is 9.
        ASSERT_EQ(job.RunInStrips(previous - 1), ResultCode::Ok);
        ASSERT_EQ(job.FirstStripRows(), rows);
        previous = rows;
    }
}

// 65536 x 65536 x 3 bytes are 0 in 32 bits.
TEST(Strips, SizesBeyond32BitsAreNotMistakenForSmallOnes) {
    const MemoryLimit limit(1 << 20);
    const auto engine = std::make_unique<Dir8Engine>(PlainKernels());
    EXPECT_EQ(engine->Init(65536, 65536 - 8, 65536, 65536), EngineResult::NoMemory);
    // Nothing was granted, so Init did not get hold of a block of some wrapped, smaller size
    // before it gave up.
    EXPECT_EQ(MemoryLimit::LargestGranted(), 0U);
}

// Nothing but interpolation touches a gentle ramp, so a misplaced strip would show.
TEST(Strips, JoinWithoutASeam) {
    // The largest value is 9 + 2 * 59 + 40 * 2 = 207, so the ramp fits a byte and has no jump of
    // its own.
    const Image ramp = DrawImage({10, 60}, [](int x, int y, int c) { return x + 2 * y + 40 * c; });
    for (const Size target :
         {Size{15, 90}, {40, 240}, {90, 500}, {10, 500}, {45, 1000}, {40, 25}}) {
        ResizeJob whole(ramp, target);
        whole.SetLevels(0, 0);
        ASSERT_EQ(whole.Run(), ResultCode::Ok);
        for (const int32_t rows : {9, 14, 38}) {
            SCOPED_TRACE(testing::Message() << target << " in strips of " << rows);
            ResizeJob job(ramp, target);
            job.SetLevels(0, 0);
            ASSERT_EQ(job.RunInStrips(rows), ResultCode::Ok);
            EXPECT_EQ(job.output.bytes, whole.output.bytes);
        }
    }
}

TEST(Strips, ReductionMayJumpIntoTheLastRows) {
    ResizeJob job(DrawRings({9, 10}), {9, 5});
    ASSERT_EQ(job.RunInStrips(9), ResultCode::Ok);
    EXPECT_EQ(job.FirstStripRows(), 9);
    // Row 9 is the last of the source and lies outside the first strip of 9 rows, so a second
    // strip must have fetched it.
    EXPECT_EQ(job.rowsRead.back(), 9);
}

// ResizeJob checks the rows and the progress, and the sanitizers every access.
TEST(Strips, SweepOfSmallSizesStaysInBoundsAndReadsNoUnwrittenMemory) {
    // The fixed seed gives the same 400 cases every time. Adding, removing or reordering a draw
    // changes all the cases after it.
    std::mt19937 random(2);
    const auto upTo = [&](int32_t most) { return static_cast<int32_t>(random() % most) + 1; };
    for (int i = 0; i < 400; ++i) {
        const Size source{i % 4 == 0 ? upTo(12) : 8 + upTo(6), upTo(40)};
        const int32_t xTimes = 1 << (upTo(4) - 1);
        const int32_t yTimes = i % 2 == 0 ? 1 : 1 << upTo(4);
        const Size target{upTo(source.width * xTimes * 2), upTo(source.height * yTimes)};
        const int32_t stripRows = 8 + upTo(12);
        SCOPED_TRACE(testing::Message() << source << " to " << target << ", " << stripRows);

        // Strips are asked for only if both source sides are at least 9 and the target is not
        // smaller in both directions; other cases run whole.
        const bool hasStrips = std::min(source.width, source.height) >= 9 &&
                               (target.width >= source.width || target.height >= source.height);
        ResizeJob job(DrawNoise(source), target);
        const auto run = [&] { return hasStrips ? job.RunInStrips(stripRows) : job.Run(); };
        ASSERT_EQ(run(), ResultCode::Ok);
        const std::vector<uint8_t> first = job.output.bytes;
        // The same job runs twice, because bytes left over from unwritten memory would be likely
        // to differ the second time.
        ASSERT_EQ(run(), ResultCode::Ok);
        ASSERT_EQ(job.output.bytes, first);
    }
}

// The buffers are sized on the trims of the earlier doublings, most tightly in these plans.
TEST(Strips, LargestFactorsFitTheirBuffers) {
    // From 9 x 11, a width of 144 is 16 times and 576 is 64 times the source, and a height of 704
    // is 64 times. 577 and 705 go one pixel beyond.
    for (const Size target : {Size{144, 200}, {144, 704}, {576, 705}, {577, 704}}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(ResizeJob(DrawRings({9, 11}), target).RunInStrips(9), ResultCode::Ok);
    }
}

}  // namespace
