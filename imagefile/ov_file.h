#pragma once

#include <windows.h>

#include <cstdint>

#include "imagefile/ov_lock.h"
#include "platform/handles.h"

namespace ORVELD {

// A Win32 file with 64-bit offsets. Every operation runs under the object's own lock and answers
// S_OK or the system's error, which is "invalid handle" while no file is open.
class OvFile : public OvCritSec {
public:
    ~OvFile() override;

    // GENERIC_READ needs the file to exist, GENERIC_WRITE creates or empties it, and both together
    // create it or keep its content. The file open before is closed even when this fails.
    HRESULT Open(const char* path, DWORD access);
    void Close();

    // A short transfer is a success here: the caller compares the counts.
    HRESULT Read(void* buffer, DWORD count, DWORD* bytesRead);
    HRESULT Write(const void* buffer, DWORD count, DWORD* bytesWritten);

    HRESULT Seek(int64_t distance, DWORD method);  // FILE_BEGIN, FILE_CURRENT or FILE_END
    HRESULT Tell(uint64_t* position);
    HRESULT GetSize(uint64_t* size);
    HRESULT SetSize(uint64_t size);  // leaves the position at the new end

private:
    UniqueHandle handle;  // null while no file is open, never INVALID_HANDLE_VALUE
};

// Writes to the file, and takes a short write for the full disk that it stands for.
HRESULT WriteWhole(OvFile& file, const void* buffer, DWORD count);

}  // namespace ORVELD
