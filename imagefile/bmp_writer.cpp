#include "imagefile/bmp_writer.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace Ovscale {
namespace {

constexpr WORD kSignature = 0x4D42;  // "BM"
constexpr DWORD kPixelsOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
constexpr uint64_t kRowAlignment = 4;
constexpr double kMetresPerInch = 0.0254;

LONG PixelsPerMetre(double pixelsPerInch) {
    // The customary value for 72 pixels per inch; rounding would give 2835.
    if (pixelsPerInch == 72.0) return 2834;
    return static_cast<LONG>(std::trunc(pixelsPerInch / kMetresPerInch + 0.5));
}

int32_t ReportFileError(const char* operation, HRESULT result) {
    std::printf("%s error: %d\n", operation, static_cast<int>(result));
    return ResultCode::FileError;
}

}  // namespace

ImageWriterBMP::ImageWriterBMP(uint32_t width, uint32_t height, const char* path)
    : ImageWriter(width, height, path), rowBuffer(MakeRowBuffer(Stride())) {}

int32_t ImageWriterBMP::Open() {
    if (GetState() != WriterState::Created) return ResultCode::WrongState;
    if (rowBuffer.empty()) return ResultCode::OutOfMemory;
    const HRESULT opened = file.Open(path, GENERIC_READ | GENERIC_WRITE);
    if (FAILED(opened)) return opened;

    int32_t result = WriteHeaders();
    if (result == ResultCode::Ok && FAILED(file.SetSize(EstimateFileSize()))) {
        result = ResultCode::FileError;
    }
    if (result != ResultCode::Ok) {
        file.Close();
        return result;
    }
    state = WriterState::Opened;
    return ResultCode::Ok;
}

int32_t ImageWriterBMP::WriteRows(const uint8_t* rows, uint32_t byteCount) {
    if (GetState() != WriterState::Opened) return ResultCode::WrongState;
    if (GetPixelFormat() != PixelFormat::Rgb24 || !RowsFit(byteCount, rowsWritten)) {
        return ResultCode::InvalidParameter;
    }
    for (const uint8_t* row = rows; row != rows + byteCount; row += RowBytes()) {
        const int32_t result = WriteRow(row);
        if (result != ResultCode::Ok) return result;
    }
    return ResultCode::Ok;
}

int32_t ImageWriterBMP::Abort() {
    return GetState() == WriterState::Opened ? ResultCode::Ok : ResultCode::WrongState;
}

int32_t ImageWriterBMP::Close() {
    if (GetState() != WriterState::Opened) return ResultCode::WrongState;
    state = WriterState::Closed;
    return ImageWriter::Close();
}

uint64_t ImageWriterBMP::EstimateFileSize() const {
    return kPixelsOffset + Stride() * height;
}

uint64_t ImageWriterBMP::Stride() const {
    return (RowBytes() + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

int32_t ImageWriterBMP::WriteHeaders() {
    const uint64_t fileSize = EstimateFileSize();
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = kSignature;
    fileHeader.bfSize = fileSize <= MAXDWORD ? static_cast<DWORD>(fileSize) : 0;
    fileHeader.bfOffBits = kPixelsOffset;

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = static_cast<LONG>(width);
    info.biHeight = static_cast<LONG>(height);
    info.biPlanes = 1;
    info.biBitCount = kBytesPerPixel * CHAR_BIT;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(Stride() * height);
    info.biXPelsPerMeter = PixelsPerMetre(resolutionX);
    info.biYPelsPerMeter = PixelsPerMetre(resolutionY);

    if (info.biWidth < 0 || info.biHeight < 0 || GetPixelFormat() != PixelFormat::Rgb24) {
        return ResultCode::InvalidParameter;
    }
    const bool written = SUCCEEDED(WriteWhole(file, &fileHeader, sizeof fileHeader)) &&
                         SUCCEEDED(WriteWhole(file, &info, sizeof info));
    return written ? ResultCode::Ok : ResultCode::FileError;
}

int32_t ImageWriterBMP::WriteRow(const uint8_t* row) {
    const uint64_t offset = kPixelsOffset + (height - 1 - rowsWritten) * Stride();
    const HRESULT moved = file.Seek(static_cast<int64_t>(offset), FILE_BEGIN);
    if (FAILED(moved)) return ReportFileError("seek", moved);

    const uint8_t* const end = row + RowBytes();
    for (uint8_t* out = rowBuffer.data(); row != end; row += kBytesPerPixel) {
        *out++ = row[2];
        *out++ = row[1];
        *out++ = row[0];
    }
    const HRESULT written = WriteWhole(file, rowBuffer.data(), rowBuffer.size());
    if (FAILED(written)) return ReportFileError("write", written);

    ++rowsWritten;
    return ResultCode::Ok;
}

}  // namespace Ovscale
