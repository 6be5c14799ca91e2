#pragma once

#include <cstdint>

#include "engine/buffer.h"
#include "engine/result_code.h"

namespace Ovscale {

// The ids of Scaler::SetParam and Scaler::GetParam.
struct ScalerParam {
    enum : int32_t {
        NoiseLevel = 0,  // one byte
        EdgeLevel = 1,   // one byte
        Version = 5,     // a const char*; cannot be set
    };
};

// The callbacks answer 0 to go on. Rows are adjacent, of `width` RGB pixels each.
// Points `*pixels` at source rows, which must stay valid until the next call.
using ScalerReadProc = int32_t (*)(uint8_t** pixels, int32_t left, int32_t top, int32_t width,
                                   int32_t rows, void* context);
// Consumes finished rows before it returns.
using ScalerWriteProc = int32_t (*)(const uint8_t* pixels, int32_t left, int32_t top, int32_t width,
                                    int32_t rows, void* context);
// `percent` runs from 0 to 100; the reserved arguments are 0.
using ScalerProgressProc = int32_t (*)(float percent, int32_t reserved1, int32_t reserved2,
                                       int32_t reserved3, void* context);

// Resizes an image that it pulls from one callback and pushes to another. The caller fills in the
// public fields and calls Run once. Every operation answers a ResultCode.
class Scaler {
public:
    virtual ~Scaler() = default;

    virtual int32_t SetParam(int32_t id, const void* data, int32_t size);
    virtual int32_t GetParam(int32_t id, void* out, int32_t size);
    virtual int32_t Run();

    ScalerProgressProc progressProc = nullptr;
    ScalerReadProc readProc = nullptr;
    ScalerWriteProc writeProc = nullptr;
    void* context = nullptr;
    uint32_t srcWidth = 0;
    uint32_t srcHeight = 0;
    uint32_t dstWidth = 0;
    uint32_t dstHeight = 0;

protected:
    Scaler() = default;

    Buffer<uint8_t> rowBuffer;  // alive only during Run
    uint32_t rowBufferSize = 0;
};

}  // namespace Ovscale
