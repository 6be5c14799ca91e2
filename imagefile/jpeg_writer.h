#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "imagefile/image_writer.h"
#include "platform/handles.h"

struct jpeg_common_struct;
struct jpeg_compress_struct;

namespace Ovscale {

// Writes a baseline JPEG file with a JFIF header, by libjpeg over a stdio stream.
class ImageWriterJPEG : public ImageWriter {
public:
    static constexpr uint32_t kMaxSide = 65500;

    ImageWriterJPEG(uint32_t width, uint32_t height, const char* path);
    ~ImageWriterJPEG() override;

    int32_t SetParam(WriterParam id, const void* data, uint32_t size) override;
    int32_t GetParam(WriterParam id, void* out, uint32_t* size) const override;
    int32_t Open() override;
    int32_t WriteRows(const uint8_t* rows, uint32_t byteCount) override;
    int32_t Abort() override;  // after which Close answers CodecError
    int32_t Close() override;
    ImageFormat GetFormat() const override { return ImageFormat::Jpeg; }

private:
    struct ErrorManager;

    [[noreturn]] static void JpegErrorExit(jpeg_common_struct* codec);
    template <class Calls>
    bool RunCodec(const Calls& calls);
    void StartCompression();
    void WriteIccMarkers();
    bool Release();

    Unique<FILE*, std::fclose> stream;
    std::unique_ptr<jpeg_compress_struct> codec;
    std::unique_ptr<ErrorManager> errorManager;
    int32_t quality = 80;
    std::vector<uint8_t> iccData;
};

}  // namespace Ovscale
