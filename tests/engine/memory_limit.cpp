#include "memory_limit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

size_t limit = SIZE_MAX;
size_t largestGranted = 0;

}  // namespace

MemoryLimit::MemoryLimit(size_t largestBlock) {
    limit = largestBlock;
    largestGranted = 0;
}

MemoryLimit::~MemoryLimit() {
    limit = SIZE_MAX;
}

size_t MemoryLimit::LargestGranted() {
    return largestGranted;
}

// The engine's buffers are all arrays. Each starts with other rubbish than the last, so a result
// that depends on unwritten memory does not repeat.
void* operator new[](size_t size) {
    static uint8_t rubbish = 0;
    void* block = size <= limit ? std::malloc(size) : nullptr;
    if (!block) throw std::bad_alloc();
    largestGranted = std::max(largestGranted, size);
    return std::memset(block, rubbish += 37, size);
}

void* operator new[](size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return std::malloc(size);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block, size_t /*size*/) noexcept {
    std::free(block);
}
