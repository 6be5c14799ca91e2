#include "imagefile/param_data.h"

#include <cstdlib>
#include <new>

namespace Ovscale {

int32_t StoreBytes(std::vector<uint8_t>& field, const void* data, uint32_t size) {
    if ((!data && size > 0) || size > field.max_size()) return ResultCode::InvalidParameter;
    const auto* bytes = static_cast<const uint8_t*>(data);
    try {
        field = std::vector<uint8_t>(bytes, bytes + size);
    } catch (const std::bad_alloc&) {
        return ResultCode::OutOfMemory;
    }
    return ResultCode::Ok;
}

int32_t FetchBytes(const std::vector<uint8_t>& field, void* out, uint32_t* size) {
    auto* copy = static_cast<void**>(out);
    if (!copy || *copy || !size) return ResultCode::InvalidParameter;
    if (!field.empty()) {
        *copy = std::malloc(field.size());
        if (!*copy) return ResultCode::OutOfMemory;
        std::memcpy(*copy, field.data(), field.size());
    }
    *size = field.size();
    return ResultCode::Ok;
}

}  // namespace Ovscale
