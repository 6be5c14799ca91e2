#include "engine/scaler.h"

namespace Ovscale {

int32_t Scaler::SetParam(int32_t /*id*/, const void* /*data*/, int32_t /*size*/) {
    return ResultCode::InvalidParameter;
}

int32_t Scaler::GetParam(int32_t /*id*/, void* /*out*/, int32_t /*size*/) {
    return ResultCode::InvalidParameter;
}

int32_t Scaler::Run() {
    return ResultCode::NotSupported;
}

}  // namespace Ovscale
