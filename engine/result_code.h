#pragma once

#include <cstdint>

namespace Ovscale {

// The results of the scaler and of the image writers. A result is a plain integer because the
// scaler also passes on the engine's codes and its callbacks' answers, and a writer the file's.
struct ResultCode {
    enum : int32_t {
        Ok = 0,
        Failed = 1,  // the operation did not start
        WrongState = 2,
        NotSupported = 3,
        InvalidParameter = 4,
        FileError = 5,
        CodecError = 6,
        OutOfMemory = 7,
        Cancelled = -255,
    };
};

}  // namespace Ovscale
