/*
 * Runs a resize by connecting the host's read, write and progress callbacks to a Dir8Engine
 * created for that run. Source rows go straight from the host to the engine, but output is delayed
 * by one batch: the engine asks for a buffer and fills it after WriteRows has returned, so the
 * host gets that batch on the next request, and Resize sends the last one. The engine sees a
 * refusing host only as kStop; the read or write callback's own answer waits in hostError until
 * Run returns it.
 */
#include "engine/scaler_dir8.h"

#include <cstdio>
#include <memory>
#include <new>

#include "engine/dir8_engine.h"

namespace Ovscale {
namespace {

constexpr const char* kVersion = "1.0.0.2";
constexpr uint64_t kMaxRowBufferSize = uint64_t{100} << 20;
// Stands in for a total of 0, which could not be divided by.
constexpr int32_t kTotalWhenUnknown = 1000;

// Answers to the engine, besides kGoOn and kStop; they stop it too.
constexpr int32_t kBatchTooLarge = -2;
constexpr int32_t kNoMemoryForBatch = -7;

// Turns a failed allocation into null, so that RunEngine can answer with a code instead of letting
// the exception reach the host.
std::unique_ptr<Dir8Engine> CreateEngine(const Kernels& kernels) {
    try {
        return std::make_unique<Dir8Engine>(kernels);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Sizes of 2^31 and more turn negative, which the engine refuses.
int32_t Signed(uint32_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

// Returns a pointer to the member itself, through which SetParam writes and GetParam reads. Null
// means an unknown id or a size other than one byte, and both callers then leave the answer to the
// base class.
uint8_t* ScalerDir8::FindLevel(int32_t id, int32_t size) {
    if (size != sizeof(uint8_t)) return nullptr;
    if (id == ScalerParam::NoiseLevel) return &noiseLevel;
    if (id == ScalerParam::EdgeLevel) return &edgeLevel;
    return nullptr;
}

int32_t ScalerDir8::SetParam(int32_t id, const void* data, int32_t size) {
    uint8_t* level = FindLevel(id, size);
    if (!level) return Scaler::SetParam(id, data, size);
    *level = *static_cast<const uint8_t*>(data);
    return ResultCode::Ok;
}

int32_t ScalerDir8::GetParam(int32_t id, void* out, int32_t size) {
    // The caller passes the address of a const char* and gets a pointer to a constant string,
    // which it must not free.
    if (id == ScalerParam::Version) {
        *static_cast<const char**>(out) = kVersion;
        return ResultCode::Ok;
    }
    const uint8_t* level = FindLevel(id, size);
    if (!level) return Scaler::GetParam(id, out, size);
    *static_cast<uint8_t*>(out) = *level;
    return ResultCode::Ok;
}

int32_t ScalerDir8::Run() {
    hostError = 0;
    int32_t result = Resize();
    rowBuffer.reset();
    // The host's answer outranks the engine's result, because the engine was only told kStop and
    // cannot know the reason.
    if (hostError != 0) result = hostError;
    return result == EngineResult::Stopped ? ResultCode::Cancelled : result;
}

int32_t ScalerDir8::Resize() {
    const bool hasSizes = srcWidth > 0 && srcHeight > 0 && dstWidth > 0 && dstHeight > 0;
    if (!hasSizes || !progressProc || !readProc || !writeProc) return ResultCode::InvalidParameter;
    if (const int32_t answer = TellHost(0)) return answer;

    // Computed in 64 bits, so that even the widest uint32_t width cannot wrap round and pass the
    // limit below.
    const uint64_t rowBytes = ImageBytes(dstWidth, 1);
    if (rowBytes > kMaxRowBufferSize) return ResultCode::Failed;
    if (!AllocateRowBuffer(rowBytes)) return ResultCode::OutOfMemory;
    if (const int32_t result = RunEngine()) return result;

    // The image is complete, so a stop comes too late; a failed write still lands in hostError.
    if (HasPendingRows()) {
        uint8_t* unused = nullptr;
        WriteRows(&unused, pendingTop, pendingRows);
    }
    TellHost(100);
    return ResultCode::Ok;
}

int32_t ScalerDir8::RunEngine() {
    const std::unique_ptr<Dir8Engine> engine = CreateEngine(kernels);
    if (!engine) return ResultCode::Failed;
    const int32_t result =
        engine->Init(Signed(srcWidth), Signed(srcHeight), Signed(dstWidth), Signed(dstHeight));
    if (result != EngineResult::Ok) return result;

    engine->SetNoiseLevel(noiseLevel);
    engine->SetEdgeLevel(edgeLevel);
    // Leaves nothing pending from an earlier run, so the first WriteRows call sends the host
    // nothing.
    pendingLeft = pendingTop = pendingWidth = pendingRows = 0;
    enginePercent = 0;
    return engine->Run(EngineReadRows, EngineWriteRow, EngineProgress, this, this, this);
}

int32_t ScalerDir8::EngineReadRows(uint8_t** rows, int32_t firstRow, int32_t count,
                                   int32_t /*bytes*/, void* context) {
    return context ? static_cast<ScalerDir8*>(context)->ReadRows(rows, firstRow, count) : kStop;
}

int32_t ScalerDir8::EngineWriteRow(uint8_t** row, int32_t rowIndex, int32_t count,
                                   int32_t /*bytes*/, void* context) {
    return context ? static_cast<ScalerDir8*>(context)->WriteRows(row, rowIndex, count) : kStop;
}

int32_t ScalerDir8::EngineProgress(int32_t done, int32_t total, int32_t /*reserved*/,
                                   void* context) {
    return context ? static_cast<ScalerDir8*>(context)->ReportProgress(done, total) : kStop;
}

int32_t ScalerDir8::ReadRows(uint8_t** rows, uint32_t firstRow, int32_t count) {
    // A negative row from the engine arrives here as a huge unsigned number, -1 as 4294967295, and
    // is skipped like any row past the end.
    if (count > 0 && firstRow < srcHeight) {
        hostError = readProc(rows, 0, Signed(firstRow), Signed(srcWidth), count, context);
        if (hostError != 0) return kStop;
    }
    return RepeatProgress();
}

int32_t ScalerDir8::WriteRows(uint8_t** row, uint32_t rowIndex, uint32_t rows) {
    // The buffer still holds the previous batch. It must go out before the engine gets the buffer
    // again and before GrowRowBuffer may replace it: a request for row 5 first delivers row 4.
    if (HasPendingRows()) {
        hostError = writeProc(rowBuffer.get(), Signed(pendingLeft), Signed(pendingTop),
                              Signed(pendingWidth), Signed(pendingRows), context);
    }
    int32_t answer = kStop;
    if (hostError == 0) {
        pendingLeft = 0;
        pendingTop = rowIndex;
        pendingWidth = dstWidth;
        pendingRows = rows;
        answer = RepeatProgress();
    }
    const int32_t failure = GrowRowBuffer(ImageBytes(dstWidth, rows));
    *row = failure ? nullptr : rowBuffer.get();
    // A buffer failure takes precedence over the host's answer, since the engine then has nowhere
    // to write.
    return failure ? failure : answer;
}

int32_t ScalerDir8::GrowRowBuffer(uint64_t required) {
    if (required <= rowBufferSize) return kGoOn;
    std::printf("too short buffer: %ld, required: %ld\n", static_cast<long>(rowBufferSize),
                static_cast<long>(required));
    if (required > kMaxRowBufferSize) return kBatchTooLarge;
    return AllocateRowBuffer(required) ? kGoOn : kNoMemoryForBatch;
}

bool ScalerDir8::AllocateRowBuffer(uint64_t bytes) {
    const bool allocated = AllocateBuffer(rowBuffer, bytes);
    // The size drops to 0 on failure, so that no later batch seems to fit. The cast loses nothing,
    // because both callers keep `bytes` within kMaxRowBufferSize.
    rowBufferSize = allocated ? static_cast<uint32_t>(bytes) : 0;
    return allocated;
}

int32_t ScalerDir8::ReportProgress(int32_t done, int32_t total) {
    // Starting with 100.0 keeps the product out of integer range limits. 25 of 50 gives 50; with a
    // total of 0, 250 gives 25.
    enginePercent = 100.0 * done / (total != 0 ? total : kTotalWhenUnknown);
    return RepeatProgress();
}

// Reads and writes call this too, so the host can stop the run between two of the engine's own
// reports.
int32_t ScalerDir8::RepeatProgress() {
    return TellHost(enginePercent) == 0 ? kGoOn : kStop;
}

int32_t ScalerDir8::TellHost(double percent) {
    return progressProc(static_cast<float>(percent), 0, 0, 0, context);
}

}  // namespace Ovscale
