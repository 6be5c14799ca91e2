#pragma once

#include <cstdint>

// While it lives, no thread of the process can write to any file at or beyond the given offset. A
// write that crosses it is cut short and reports success; one that starts there fails. This holds
// inside a longer file too, but setting a file's length still works.
//
// It is Linux's limit on file sizes, so it needs Wine and throws std::runtime_error elsewhere. The
// limit also hits a standard output that goes to a file: check results after its end.
class FullDisk {
public:
    explicit FullDisk(uint32_t firstRefusedByte);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    struct Limit {
        uint32_t current;
        uint32_t maximum;
    };

    Limit before{};
};
