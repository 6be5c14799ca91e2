#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/result_code.h"

// Copies between a writer's fields and the untyped data of SetParam and GetParam. Each routine
// answers a ResultCode, and changes nothing unless that is Ok.
namespace Ovscale {

template <class Value>
int32_t StoreValue(Value& field, const void* data, uint32_t size) {
    if (!data || size != sizeof field) return ResultCode::InvalidParameter;
    std::memcpy(&field, data, sizeof field);
    return ResultCode::Ok;
}

template <class Value>
int32_t FetchValue(const Value& field, void* out, const uint32_t* size) {
    if (!out || !size || *size != sizeof field) return ResultCode::InvalidParameter;
    std::memcpy(out, &field, sizeof field);
    return ResultCode::Ok;
}

int32_t StoreBytes(std::vector<uint8_t>& field, const void* data, uint32_t size);

// `out` points to a null pointer, which receives a block from malloc unless the field is empty.
int32_t FetchBytes(const std::vector<uint8_t>& field, void* out, uint32_t* size);

}  // namespace Ovscale
