/*
 * Checks how the scaler and its engine report results, errors and progress. The parameterised
 * tests first make an undisturbed run, whose log of callbacks serves as the script, and then run
 * the same job again with one chosen call answering an error code. The log of the second run shows
 * exactly where it stopped. The other tests cover parameters, sizes that are refused, the rows
 * read in a reduction, the weight of the progress steps, and the engine on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dir8_engine.h"
#include "memory_limit.h"
#include "resize_job.h"

namespace {

using namespace Ovscale;

struct Route {
    const char* name;
    Size source;
    Size target;
};

// One for each of the engine's modes.
constexpr Route kRoutes[] = {
    {"Resample", {12, 12}, {7, 6}},
    {"Enlarge", {9, 10}, {80, 21}},
    {"EnlargeSmall", {4, 5}, {10, 12}},
};

class EveryMode : public testing::TestWithParam<Route> {
protected:
    // Answers `code` at the call with this index.
    int32_t RunFailingAt(size_t index, int32_t code) {
        // Record logs a call before it asks for the answer, so the call with index 3 sees 4
        // letters. Later calls get 0 again, so a run that failed to stop would leave a longer log.
        job.answer = [this, index, code](char) { return job.calls.size() == index + 1 ? code : 0; };
        return job.Run();
    }

    ResizeJob job{DrawRings(GetParam().source), GetParam().target};
};

// Reads and writes are failed one at a time, each with two codes: Stopped comes back as Cancelled,
// while FileError comes back unchanged.
TEST_P(EveryMode, FailedReadOrWriteEndsTheRunAtOnceWithItsCode) {
    ASSERT_EQ(job.Run(), ResultCode::Ok);
    const std::string calls = job.calls;
    const size_t lastWrite = calls.rfind('w');
    for (size_t i = 0; i <= lastWrite; ++i) {
        if (calls[i] == 'p') continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(RunFailingAt(i, EngineResult::Stopped), ResultCode::Cancelled);
        EXPECT_EQ(RunFailingAt(i, ResultCode::FileError), ResultCode::FileError);
        // The last row is written after the engine has finished, so 100 % is still reported.
        EXPECT_EQ(job.calls, calls.substr(0, i + 1) + (i == lastWrite ? "p" : ""));
    }
}

// The first report is a case of its own, as its answer 42 is returned unchanged. Later reports
// turn 42 into Cancelled, and those after the last write can no longer stop the run.
TEST_P(EveryMode, ProgressCallbackStopsTheRunUntilTheLastRowIsWritten) {
    ASSERT_EQ(job.Run(), ResultCode::Ok);
    const std::string calls = job.calls;
    EXPECT_EQ(RunFailingAt(0, 42), 42);
    for (size_t i = 1; i < calls.size(); ++i) {
        if (calls[i] != 'p') continue;
        SCOPED_TRACE(i);
        const bool tooLate = i > calls.rfind('w');
        EXPECT_EQ(RunFailingAt(i, 42), tooLate ? ResultCode::Ok : ResultCode::Cancelled);
        EXPECT_EQ(job.calls, tooLate ? calls : calls.substr(0, i + 1));
    }
}

TEST_P(EveryMode, AnswersNoMemoryWhenOnlyTheRowBufferFits) {
    // At three bytes a pixel, a target 7 wide allows blocks of 21 bytes, which is just its row
    // buffer, so the engine's larger request is refused.
    const MemoryLimit limit(ImageBytes(GetParam().target.width, 1));
    EXPECT_EQ(job.Run(), EngineResult::NoMemory);
    EXPECT_EQ(job.calls, "p");
}

INSTANTIATE_TEST_SUITE_P(Scaler, EveryMode, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return info.param.name; });

TEST(Scaler, KeepsItsLevelsAndRefusesOtherParameters) {
    ScalerDir8 scaler;
    const uint8_t given[2] = {200, 9};
    EXPECT_EQ(scaler.SetParam(ScalerParam::EdgeLevel, given, 1), ResultCode::Ok);
    // The refused call must leave the level alone: further down it still reads 127, not 200.
    EXPECT_EQ(scaler.SetParam(ScalerParam::NoiseLevel, given, 2), ResultCode::InvalidParameter);
    EXPECT_EQ(scaler.SetParam(ScalerParam::Version, given, 1), ResultCode::InvalidParameter);

    uint8_t level = 0;
    EXPECT_EQ(scaler.GetParam(ScalerParam::EdgeLevel, &level, 1), ResultCode::Ok);
    EXPECT_EQ(level, 200);
    EXPECT_EQ(scaler.GetParam(ScalerParam::NoiseLevel, &level, 1), ResultCode::Ok);
    EXPECT_EQ(level, 127);
    EXPECT_EQ(scaler.GetParam(7, &level, 1), ResultCode::InvalidParameter);

    const char* version = nullptr;
    EXPECT_EQ(scaler.GetParam(ScalerParam::Version, static_cast<void*>(&version), 0),
              ResultCode::Ok);
    EXPECT_STREQ(version, "1.0.0.2");
}

TEST(Scaler, RefusesWhatItCannotStart) {
    // An empty log means that Run refused before its first report. At three bytes a pixel, a width
    // of 34,952,533 needs 104,857,599 bytes, which are asked for and denied by the memory limit;
    // one pixel more makes 104,857,602, just over 100 MiB, and gives Failed instead.
    const struct {
        void (*spoil)(Scaler& scaler);
        int32_t result;
        const char* calls;
    } cases[] = {
        {[](Scaler& s) { s.srcHeight = 0; }, ResultCode::InvalidParameter, ""},
        {[](Scaler& s) { s.dstWidth = 0; }, ResultCode::InvalidParameter, ""},
        {[](Scaler& s) { s.writeProc = nullptr; }, ResultCode::InvalidParameter, ""},
        {[](Scaler& s) { s.progressProc = nullptr; }, ResultCode::InvalidParameter, ""},
        {[](Scaler& s) { s.dstWidth = 34'952'533; }, ResultCode::OutOfMemory, "p"},
        {[](Scaler& s) { s.dstWidth = 34'952'534; }, ResultCode::Failed, "p"},
        {[](Scaler& s) { s.dstWidth = 0x5555'5556; }, ResultCode::Failed, "p"},  // 2 bytes, wrapped
        {[](Scaler& s) { s.srcWidth = 0x8000'0000; }, EngineResult::BadSize, "p"},
        {[](Scaler& s) { s.srcWidth = INT32_MAX; }, EngineResult::NoMemory, "p"},
    };
    const MemoryLimit limit(1 << 20);
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        ResizeJob job(DrawRings({9, 9}), {20, 20});
        each.spoil(job.scaler);
        EXPECT_EQ(job.Run(), each.result);
        EXPECT_EQ(job.calls, each.calls);
    }
}

TEST(Scaler, HandsTheOnlyRowOverAfterTheEngineHasFinished) {
    ResizeJob job(DrawRings({1, 1}), {1, 1});
    ASSERT_EQ(job.Run(), ResultCode::Ok);
    EXPECT_EQ(job.calls, "pprpppwpp");
    EXPECT_EQ(job.output.bytes, (std::vector<uint8_t>{95, 220, 105}));
}

TEST(Scaler, ReducingReadsOnlyTheRowsUnderItsTaps) {
    ResizeJob job(DrawRings({10, 30}), {5, 3});
    ASSERT_EQ(job.Run(), ResultCode::Ok);
    // Rows 0, 7 to 12, 17 to 22 and 27 to 29 are left out, as no target row draws on them.
    EXPECT_EQ(job.rowsRead, (std::vector{1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 23, 24, 25, 26}));
}

TEST(Scaler, ReducingReportsProgressOnTheWay) {
    ResizeJob job(DrawRings({30, 30}), {10, 10});
    ASSERT_EQ(job.Run(), ResultCode::Ok);
    EXPECT_TRUE(std::ranges::any_of(job.percents, [](float at) { return at > 0 && at < 100; }));
}

TEST(Scaler, ProgressStepsWeighWhatThePlanCounted) {
    // `units` is the whole of the work and `lastStep` the part still open at the sixth report from
    // the end. For 15 x 15 that report should stand at 140 - 16 = 124 units, or 123 if the cut
    // cost it one. The expected value of 123.5 with a tolerance of 0.51 admits both.
    const struct {
        Size target;
        int units;
        int lastStep;
    } cases[] = {
        {{15, 15}, 140, 16}, {{40, 40}, 204, 16}, {{100, 100}, 828, 64}, {{40, 10}, 92, 8}};
    for (const auto& [target, units, lastStep] : cases) {
        SCOPED_TRACE(target);
        ResizeJob job(DrawRings({10, 10}), target);
        ASSERT_EQ(job.Run(), ResultCode::Ok);
        const auto first = std::upper_bound(job.percents.begin(), job.percents.end(), 0.0F);
        const float whileWriting = job.percents[job.percents.size() - 6];
        // A report is cut down to whole units, which can cost it one.
        EXPECT_NEAR(*first * units / 100, 3.5, 0.51);
        EXPECT_NEAR(whileWriting * units / 100, units - lastStep - 0.5, 0.51);
    }
}

TEST(Engine, RunsOnlyWithAllCallbacksAndAfterAnInitThatSucceeded) {
    const auto stop = [](uint8_t**, int32_t, int32_t, int32_t, void*) { return kStop; };
    const auto goOn = [](int32_t, int32_t, int32_t, void*) { return kGoOn; };
    const auto engine = std::make_unique<Dir8Engine>(PlainKernels());
    const auto run = [&](EngineWriteRowProc write, EngineProgressProc progress) {
        return engine->Run(stop, write, progress, engine.get(), nullptr, nullptr);
    };
    EXPECT_EQ(run(stop, goOn), EngineResult::NotInitialised);
    // The callbacks are checked before the state, so this answers NoCallback although Init has not
    // run yet.
    EXPECT_EQ(run(nullptr, goOn), EngineResult::NoCallback);
    ASSERT_EQ(engine->Init(9, 9, 10, 10), EngineResult::Ok);
    EXPECT_EQ(run(stop, nullptr), EngineResult::NoCallback);
    EXPECT_EQ(run(stop, goOn), EngineResult::Stopped);
    EXPECT_EQ(engine->Init(9, 0, 10, 10), EngineResult::BadSize);
    // An Init that fails also takes away the readiness left by the earlier one.
    EXPECT_EQ(run(stop, goOn), EngineResult::NotInitialised);
}

}  // namespace
