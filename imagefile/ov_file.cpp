#include "imagefile/ov_file.h"

#include <optional>
#include <utility>

namespace ORVELD {
namespace {

HRESULT LastResult() {
    const DWORD error = GetLastError();
    return HRESULT_FROM_WIN32(error);
}

HRESULT ResultOf(BOOL succeeded) {
    return succeeded ? S_OK : LastResult();
}

// All ones is both the mark of a failure and a valid low half of an offset. The last error,
// cleared before the call, tells them apart.
HRESULT ResultOfLowHalf(DWORD low) {
    return ResultOf(low != MAXDWORD);
}

// Takes a distance and leaves the position reached in its place.
HRESULT MovePointer(HANDLE handle, int64_t& offset, DWORD method) {
    LARGE_INTEGER halves{.QuadPart = offset};
    SetLastError(NO_ERROR);
    halves.u.LowPart =
        SetFilePointer(handle, static_cast<LONG>(halves.u.LowPart), &halves.u.HighPart, method);
    offset = halves.QuadPart;
    return ResultOfLowHalf(halves.u.LowPart);
}

HRESULT OvFileGetSize(HANDLE handle, uint64_t* size) {
    if (!size) return E_POINTER;
    ULARGE_INTEGER halves{};
    SetLastError(NO_ERROR);
    halves.u.LowPart = GetFileSize(handle, &halves.u.HighPart);
    const HRESULT result = ResultOfLowHalf(halves.u.LowPart);
    *size = FAILED(result) ? 0 : halves.QuadPart;
    return result;
}

HRESULT OvFileSetSize(HANDLE handle, uint64_t size) {
    auto end = static_cast<int64_t>(size);
    const HRESULT result = MovePointer(handle, end, FILE_BEGIN);
    return FAILED(result) ? result : ResultOf(SetEndOfFile(handle));
}

std::optional<DWORD> FallbackDisposition(DWORD access) {
    switch (access) {
        case GENERIC_WRITE:
            return CREATE_ALWAYS;
        case GENERIC_READ:
            return OPEN_EXISTING;
        case GENERIC_READ | GENERIC_WRITE:
            return OPEN_ALWAYS;
        default:
            return std::nullopt;
    }
}

UniqueHandle OpenShared(const char* path, DWORD access, DWORD disposition) {
    return OwnFile(CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// An existing file is opened and emptied, not created anew: it keeps its attributes, and
// CREATE_ALWAYS would refuse a hidden one.
HRESULT OvFileCreate(const char* path, DWORD access, UniqueHandle& handle) {
    const std::optional<DWORD> fallback = FallbackDisposition(access);
    if (!fallback) return E_ACCESSDENIED;

    UniqueHandle opened = OpenShared(path, access, OPEN_EXISTING);
    if (!opened) {
        opened = OpenShared(path, access, *fallback);
        if (!opened) return LastResult();
    } else if (access == GENERIC_WRITE) {
        const HRESULT result = OvFileSetSize(opened.get(), 0);
        if (FAILED(result)) return result;
    }
    handle = std::move(opened);
    return S_OK;
}

}  // namespace

OvFile::~OvFile() {
    Close();
}

HRESULT OvFile::Open(const char* path, DWORD access) {
    const OvScopedLock lock(this);
    Close();
    return OvFileCreate(path, access, handle);
}

void OvFile::Close() {
    const OvScopedLock lock(this);
    handle.reset();
}

HRESULT OvFile::Read(void* buffer, DWORD count, DWORD* bytesRead) {
    const OvScopedLock lock(this);
    return ResultOf(ReadFile(handle.get(), buffer, count, bytesRead, nullptr));
}

HRESULT OvFile::Write(const void* buffer, DWORD count, DWORD* bytesWritten) {
    const OvScopedLock lock(this);
    return ResultOf(WriteFile(handle.get(), buffer, count, bytesWritten, nullptr));
}

HRESULT OvFile::Seek(int64_t distance, DWORD method) {
    const OvScopedLock lock(this);
    return MovePointer(handle.get(), distance, method);
}

HRESULT OvFile::Tell(uint64_t* position) {
    const OvScopedLock lock(this);
    int64_t offset = 0;
    const HRESULT result = MovePointer(handle.get(), offset, FILE_CURRENT);
    *position = static_cast<uint64_t>(offset);
    return result;
}

HRESULT OvFile::GetSize(uint64_t* size) {
    const OvScopedLock lock(this);
    return OvFileGetSize(handle.get(), size);
}

HRESULT OvFile::SetSize(uint64_t size) {
    const OvScopedLock lock(this);
    return OvFileSetSize(handle.get(), size);
}

HRESULT WriteWhole(OvFile& file, const void* buffer, DWORD count) {
    DWORD written = 0;
    const HRESULT result = file.Write(buffer, count, &written);
    return SUCCEEDED(result) && written != count ? HRESULT_FROM_WIN32(ERROR_DISK_FULL) : result;
}

}  // namespace ORVELD
