#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/result_code.h"
#include "imagefile/ov_file.h"

namespace Ovscale {

enum class ImageFormat : int32_t { Unknown = 0, Jpeg = 1, Tiff = 2, Bmp = 3 };
enum class WriterState : int32_t { Created = 0, Opened = 1, Closed = 2 };
enum class PixelFormat : int32_t { Rgb24 = 1 };

// Any other value writes an uncompressed file.
enum class TiffCompression : int32_t { None = 0, Lzw = 1, PackBits = 2 };

enum class WriterParam : int32_t {
    Quality = 0,      // JPEG: an int32_t, clamped to 0..100
    Compression = 1,  // TIFF: a TiffCompression
    ResolutionX = 2,  // a double, in pixels per inch
    ResolutionY = 3,
    IccProfile = 4,  // JPEG and TIFF: the profile's bytes, which are copied; none removes it
};

// Writes an image to a file as its rows arrive: SetParam, Open, WriteRows from the top row down,
// Close. Results are ResultCode values; an operation out of this order answers WrongState and
// changes nothing. The file is held only while the writer is Opened, so a failed Open, any Close
// and the destructor leave it free to be deleted.
class ImageWriter {
public:
    virtual ~ImageWriter() = default;

    // Only before Open. For IccProfile, `out` points to a null pointer, which receives a copy that
    // the caller releases with free().
    virtual int32_t SetParam(WriterParam id, const void* data, uint32_t size);
    virtual int32_t GetParam(WriterParam id, void* out, uint32_t* size) const;

    virtual int32_t Open();  // may also answer the file's HRESULT
    // Interleaved RGB without gaps. Rows beyond the height are refused with the whole call.
    virtual int32_t WriteRows(const uint8_t* rows, uint32_t byteCount);
    virtual int32_t Abort();  // leaves the writer Opened
    virtual int32_t Close();  // the file is complete only if this answers Ok as well

    virtual WriterState GetState() const { return state; }
    virtual ImageFormat GetFormat() const { return ImageFormat::Unknown; }
    virtual PixelFormat GetPixelFormat() const { return pixelFormat; }
    virtual uint64_t EstimateFileSize() const { return 0; }  // 0: cannot be told beforehand

protected:
    static constexpr int kBytesPerPixel = 3;
    static constexpr double kDefaultResolution = 72.0;

    ImageWriter(uint32_t width, uint32_t height, const char* path)
        : width(width), height(height), path(path) {}

    // What JPEG and TIFF answer when no field took part: a resolution passes whatever its size.
    static int32_t ResultOfUnusedParam(WriterParam id);

    // Zeros, or empty for a row that is longer than the address space.
    static std::vector<uint8_t> MakeRowBuffer(uint64_t size);

    uint64_t RowBytes() const { return uint64_t{width} * kBytesPerPixel; }
    // Whether the bytes are whole rows that still have room below those written.
    bool RowsFit(uint32_t byteCount, uint32_t rowsWritten) const;

    const uint32_t width;
    const uint32_t height;
    const char* const path;
    ORVELD::OvFile file;
    double resolutionX = kDefaultResolution;
    double resolutionY = kDefaultResolution;
    WriterState state = WriterState::Created;
    const PixelFormat pixelFormat = PixelFormat::Rgb24;
};

// Null for an empty image, an unknown format or a size that the format cannot hold. The path is
// not copied: it has to stay as it is until Open has returned. May throw std::bad_alloc.
std::unique_ptr<ImageWriter> CreateImageWriter(uint32_t width, uint32_t height, const char* path,
                                               ImageFormat format);

}  // namespace Ovscale
