#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace Ovscale {

template <class T>
using Buffer = std::unique_ptr<T[]>;

// Frees `buffer`, then gives it `count` elements; false, and no buffer, when they cannot be had.
// The elements are left unfilled, so memory that is given back unused was never paged in.
template <class T>
[[nodiscard]] bool AllocateBuffer(Buffer<T>& buffer, uint64_t count) {
    buffer.reset();
    if (count > PTRDIFF_MAX / sizeof(T)) return false;
    try {
        buffer = std::make_unique_for_overwrite<T[]>(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return buffer != nullptr;
}

}  // namespace Ovscale
