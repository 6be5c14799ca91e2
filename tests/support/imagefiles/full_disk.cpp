#include "tests/support/imagefiles/full_disk.h"

#include <windows.h>

#include <stdexcept>

namespace {

// The numbers of 32-bit x86 Linux.
enum class SystemCall { SetSignalAction = 67, SetLimit = 75, GetLimit = 191 };
constexpr int kFileSizeLimit = 1;
constexpr int kFileSizeSignal = 25;
constexpr uintptr_t kIgnoreSignal[] = {1, 0, 0, 0};  // handler, mask, flags, restorer

// Under Wine a Windows program is a Linux process, and can call the kernel like any other.
bool CallLinux(SystemCall call, int first, const void* second) {
    auto result = static_cast<int>(call);
    asm volatile("int $0x80" : "+a"(result) : "b"(first), "c"(second), "d"(0) : "memory");
    return result >= 0;
}

bool CallOnLimit(SystemCall call, void* limit) {
    return CallLinux(call, kFileSizeLimit, limit);
}

bool RunsUnderWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

}  // namespace

FullDisk::FullDisk(uint32_t firstRefusedByte) {
    // A refused write also raises a signal, which would end the process.
    if (RunsUnderWine() && CallLinux(SystemCall::SetSignalAction, kFileSizeSignal, kIgnoreSignal) &&
        CallOnLimit(SystemCall::GetLimit, &before)) {
        Limit limit{firstRefusedByte, before.maximum};
        if (CallOnLimit(SystemCall::SetLimit, &limit)) return;
    }
    throw std::runtime_error("cannot limit the size of files");
}

FullDisk::~FullDisk() {
    CallOnLimit(SystemCall::SetLimit, &before);
}
