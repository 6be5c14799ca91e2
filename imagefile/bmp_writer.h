#pragma once

#include <cstdint>
#include <vector>

#include "imagefile/image_writer.h"

namespace Ovscale {

// Writes a 24-bit Windows bitmap. The file has its headers and its final length from Open on, so
// each row goes straight to its place in the bottom-up pixel array.
class ImageWriterBMP : public ImageWriter {
public:
    ImageWriterBMP(uint32_t width, uint32_t height, const char* path);

    int32_t Open() override;
    int32_t WriteRows(const uint8_t* rows, uint32_t byteCount) override;
    int32_t Abort() override;
    int32_t Close() override;
    ImageFormat GetFormat() const override { return ImageFormat::Bmp; }
    uint64_t EstimateFileSize() const override;

private:
    uint64_t Stride() const;
    int32_t WriteHeaders();
    int32_t WriteRow(const uint8_t* row);

    uint32_t rowsWritten = 0;
    std::vector<uint8_t> rowBuffer;  // one row of the file; the padding at its end stays zero
};

}  // namespace Ovscale
