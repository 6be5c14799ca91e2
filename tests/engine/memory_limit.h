#pragma once

#include <cstddef>

// While it lives, the program refuses every array above a size.
class MemoryLimit {
public:
    explicit MemoryLimit(size_t largestBlock);
    ~MemoryLimit();
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;

    // The largest array granted since the last limit was set.
    static size_t LargestGranted();
};
