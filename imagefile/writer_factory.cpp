#include <algorithm>

#include "imagefile/bmp_writer.h"
#include "imagefile/image_writer.h"
#include "imagefile/jpeg_writer.h"
#include "imagefile/tiff_writer.h"

namespace Ovscale {

std::unique_ptr<ImageWriter> CreateImageWriter(uint32_t width, uint32_t height, const char* path,
                                               ImageFormat format) {
    if (width == 0 || height == 0) return nullptr;
    switch (format) {
        case ImageFormat::Jpeg:
            if (std::max(width, height) > ImageWriterJPEG::kMaxSide) return nullptr;
            return std::make_unique<ImageWriterJPEG>(width, height, path);
        case ImageFormat::Tiff:
            return std::make_unique<ImageWriterTIFF>(width, height, path);
        case ImageFormat::Bmp:
            return std::make_unique<ImageWriterBMP>(width, height, path);
        default:
            return nullptr;
    }
}

}  // namespace Ovscale
