/*
 * Runs a scaler over an image in memory and logs what it does through its three callbacks. Each
 * callback gets back to the job through the scaler's context, supplies or checks one row or notes
 * a percentage, and ends in Record, which logs a letter and returns the answer the test has
 * chosen. Run empties the logs first, so they describe the latest run alone. RunInStrips repeats
 * Run under shrinking memory limits until the strips are low enough.
 */
#include "resize_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "memory_limit.h"

using namespace Ovscale;

// The scaler keeps this object's address as its context, so a job must stay where it was
// constructed.
ResizeJob::ResizeJob(Image image, Size target, const Kernels& kernels)
    : scaler(kernels), output{target, {}}, source(std::move(image)) {
    scaler.srcWidth = source.size.width;
    scaler.srcHeight = source.size.height;
    scaler.dstWidth = target.width;
    scaler.dstHeight = target.height;
    scaler.readProc = Read;
    scaler.writeProc = Write;
    scaler.progressProc = Progress;
    scaler.context = this;
}

void ResizeJob::SetLevels(uint8_t noise, uint8_t edge) {
    EXPECT_EQ(scaler.SetParam(ScalerParam::NoiseLevel, &noise, 1), ResultCode::Ok);
    EXPECT_EQ(scaler.SetParam(ScalerParam::EdgeLevel, &edge, 1), ResultCode::Ok);
}

int32_t ResizeJob::Run() {
    calls.clear();
    rowsRead.clear();
    percents.clear();
    // Write tells a row's place from the bytes collected so far, so leftovers of an earlier run
    // would make its first row fail.
    output.bytes.clear();
    const int32_t result = scaler.Run();
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    if (result == ResultCode::Ok) {
        EXPECT_EQ(output.bytes.size(), ImageBytes(output.size.width, output.size.height));
        EXPECT_EQ(percents.back(), 100);
    }
    return result;
}

int32_t ResizeJob::RunInStrips(int32_t rows) {
    // Each try is stopped as soon as its first strip has been read, which shows the strip's height.
    const auto givenAnswer = std::exchange(answer, [this](char) { return calls.ends_with("rpp"); });
    size_t largestBlock = SIZE_MAX;
    while (true) {
        const MemoryLimit limit(largestBlock);
        if (Run() != ResultCode::Cancelled || std::ssize(rowsRead) <= rows) break;
        // One byte less than the largest block just granted makes the engine settle for less in
        // the next try.
        largestBlock = MemoryLimit::LargestGranted() - 1;
    }
    answer = givenAnswer;
    const MemoryLimit limit(largestBlock);
    return Run();
}

int32_t ResizeJob::FirstStripRows() const {
    // For rows 0, 1, 2, 1, 2 the search stops at index 2, the last row before the break, which
    // makes 3 rows. Without a break all rows count, and an empty log gives 0.
    const auto end = std::adjacent_find(rowsRead.begin(), rowsRead.end(),
                                        [](int32_t row, int32_t next) { return next != row + 1; });
    return static_cast<int32_t>(end == rowsRead.end() ? std::ssize(rowsRead)
                                                      : end - rowsRead.begin() + 1);
}

int32_t ResizeJob::Record(char call) {
    // Logged before the answer is asked for, so `answer` can judge by a log that already includes
    // this call.
    calls += call;
    return answer(call);
}

int32_t ResizeJob::Read(uint8_t** pixels, int32_t left, int32_t top, int32_t width, int32_t rows,
                        void* context) {
    auto& job = *static_cast<ResizeJob*>(context);
    if (left != 0 || width != job.source.size.width || rows != 1 || top < 0 ||
        top >= job.source.size.height) {
        ADD_FAILURE() << "asked for " << Size{width, rows} << " at " << left << ", " << top;
        return ResultCode::Failed;
    }
    // A block of its own, so that the sanitizer sees a read past it or after the next call.
    const auto row = job.source.bytes.begin() + top * kChannels * width;
    job.lentRow = std::vector<uint8_t>(row, row + kChannels * width);
    *pixels = job.lentRow.data();
    job.rowsRead.push_back(top);
    return job.Record('r');
}

int32_t ResizeJob::Write(const uint8_t* pixels, int32_t left, int32_t top, int32_t width,
                         int32_t rows, void* context) {
    auto& job = *static_cast<ResizeJob*>(context);
    std::vector<uint8_t>& bytes = job.output.bytes;
    // The bytes collected must amount to exactly `top` rows, which rules out gaps, repeats and a
    // wrong order.
    if (left != 0 || width != job.output.size.width || rows != 1 ||
        ImageBytes(width, top) != bytes.size()) {
        ADD_FAILURE() << "was handed " << Size{width, rows} << " at " << left << ", " << top;
        return ResultCode::Failed;
    }
    bytes.insert(bytes.end(), pixels, pixels + kChannels * width);
    return job.Record('w');
}

int32_t ResizeJob::Progress(float percent, int32_t, int32_t, int32_t, void* context) {
    auto& job = *static_cast<ResizeJob*>(context);
    job.percents.push_back(percent);
    return job.Record('p');
}
