#include "imagefile/tiff_client.h"

namespace Ovscale {
namespace {

constexpr tmsize_t kTransferFailed = -1;
constexpr toff_t kSeekFailed = static_cast<toff_t>(-1);

ORVELD::OvFile& FileOf(thandle_t clientData) {
    return static_cast<TiffClient*>(clientData)->file;
}

bool Succeeded(thandle_t clientData, HRESULT result) {
    if (FAILED(result)) static_cast<TiffClient*>(clientData)->failed = true;
    return SUCCEEDED(result);
}

tmsize_t TiffClientRead(thandle_t clientData, void* buffer, tmsize_t count) {
    DWORD bytesRead = 0;
    const HRESULT result = FileOf(clientData).Read(buffer, count, &bytesRead);
    return Succeeded(clientData, result) ? static_cast<tmsize_t>(bytesRead) : kTransferFailed;
}

tmsize_t TiffClientWrite(thandle_t clientData, void* buffer, tmsize_t count) {
    const HRESULT result = WriteWhole(FileOf(clientData), buffer, count);
    return Succeeded(clientData, result) ? count : kTransferFailed;
}

// Positions keep all their 64 bits. From them libtiff sees that a write would pass the 4 GiB that
// the format's offsets reach, and refuses it.
toff_t TiffClientSeek(thandle_t clientData, toff_t offset, int whence) {
    DWORD method = FILE_BEGIN;
    if (whence == SEEK_CUR) method = FILE_CURRENT;
    if (whence == SEEK_END) method = FILE_END;

    ORVELD::OvFile& file = FileOf(clientData);
    uint64_t position = 0;
    HRESULT result = file.Seek(static_cast<int64_t>(offset), method);
    if (SUCCEEDED(result)) result = file.Tell(&position);
    return Succeeded(clientData, result) ? position : kSeekFailed;
}

int TiffClientClose(thandle_t clientData) {
    FileOf(clientData).Close();
    return 0;
}

toff_t TiffClientSize(thandle_t clientData) {
    uint64_t size = 0;
    return Succeeded(clientData, FileOf(clientData).GetSize(&size)) ? size : 0;
}

int TiffClientMap(thandle_t /*clientData*/, void** /*base*/, toff_t* /*size*/) {
    return 0;  // never mapped
}

void TiffClientUnmap(thandle_t /*clientData*/, void* /*base*/, toff_t /*size*/) {}

}  // namespace

UniqueTiff StartTiff(const char* name, TiffClient& client) {
    return UniqueTiff(TIFFClientOpen(name, "w", &client, TiffClientRead, TiffClientWrite,
                                     TiffClientSeek, TiffClientClose, TiffClientSize, TiffClientMap,
                                     TiffClientUnmap));
}

}  // namespace Ovscale
