#include "imagefile/jpeg_writer.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <span>

#include "imagefile/param_data.h"

namespace Ovscale {
namespace {

constexpr int32_t kMaxQuality = 100;
constexpr UINT8 kDotsPerInch = 1;

// A profile is cut into APP2 segments. Each starts with the name and its NUL, then the segment's
// number from 1 and the number of segments, one byte each.
constexpr int kIccMarker = JPEG_APP0 + 2;
constexpr char kIccName[] = "ICC_PROFILE";
constexpr size_t kIccHeaderSize = sizeof kIccName + 2;
constexpr size_t kIccChunkSize = 65519;
constexpr size_t kMaxIccSize = 255 * kIccChunkSize;

UINT16 Density(double pixelsPerInch) {
    return static_cast<UINT16>(std::trunc(pixelsPerInch + 0.5));
}

}  // namespace

struct ImageWriterJPEG::ErrorManager {
    jpeg_error_mgr library;  // first, so that the codec's pointer to it leads to the whole
    std::jmp_buf returnPoint;
};

ImageWriterJPEG::ImageWriterJPEG(uint32_t width, uint32_t height, const char* path)
    : ImageWriter(width, height, path),
      codec(std::make_unique<jpeg_compress_struct>()),
      errorManager(std::make_unique<ErrorManager>()) {}

ImageWriterJPEG::~ImageWriterJPEG() {
    Release();
}

// In place of the library's own routine, which would end the host's process.
void ImageWriterJPEG::JpegErrorExit(jpeg_common_struct* codec) {
    codec->err->output_message(codec);
    std::longjmp(reinterpret_cast<ErrorManager*>(codec->err)->returnPoint, 1);
}

// Every call of the library that can fail runs in here; false when one did. The error leaves
// `calls` by a long jump, so nothing in them may need a destructor or use RunCodec again.
template <class Calls>
bool ImageWriterJPEG::RunCodec(const Calls& calls) {
    if (setjmp(errorManager->returnPoint) != 0) {
        // An interrupted codec must not go on. Once abandoned, it refuses rows and finishing.
        jpeg_abort_compress(codec.get());
        return false;
    }
    calls();
    return true;
}

int32_t ImageWriterJPEG::SetParam(WriterParam id, const void* data, uint32_t size) {
    int32_t result = ImageWriter::SetParam(id, data, size);
    if (result != ResultCode::InvalidParameter) return result;
    if (id == WriterParam::Quality) {
        result = StoreValue(quality, data, size);
        quality = std::clamp(quality, 0, kMaxQuality);
        return result;
    }
    if (id == WriterParam::IccProfile && size <= kMaxIccSize) {
        return StoreBytes(iccData, data, size);
    }
    return ResultOfUnusedParam(id);
}

int32_t ImageWriterJPEG::GetParam(WriterParam id, void* out, uint32_t* size) const {
    const int32_t result = ImageWriter::GetParam(id, out, size);
    if (result != ResultCode::InvalidParameter) return result;
    if (id == WriterParam::Quality) return FetchValue(quality, out, size);
    if (id == WriterParam::IccProfile) return FetchBytes(iccData, out, size);
    return ResultOfUnusedParam(id);
}

int32_t ImageWriterJPEG::Open() {
    if (GetState() != WriterState::Created) return ResultCode::WrongState;
    if (GetPixelFormat() != PixelFormat::Rgb24) return ResultCode::NotSupported;
    if (path) stream.reset(std::fopen(path, "wb"));
    if (!stream) return ResultCode::FileError;

    const bool started = RunCodec([this] {
        StartCompression();
        WriteIccMarkers();
    });
    if (!started) {
        Release();
        return ResultCode::CodecError;
    }
    state = WriterState::Opened;
    return ResultCode::Ok;
}

int32_t ImageWriterJPEG::WriteRows(const uint8_t* rows, uint32_t byteCount) {
    if (GetState() != WriterState::Opened) return ResultCode::WrongState;
    if (!RowsFit(byteCount, codec->next_scanline)) return ResultCode::InvalidParameter;

    const bool written = RunCodec([&] {
        for (const uint8_t* row = rows; row != rows + byteCount; row += RowBytes()) {
            auto* scanline = const_cast<JSAMPROW>(row);  // only read
            jpeg_write_scanlines(codec.get(), &scanline, 1);
        }
    });
    return written ? ResultCode::Ok : ResultCode::CodecError;
}

int32_t ImageWriterJPEG::Abort() {
    if (GetState() != WriterState::Opened) return ResultCode::WrongState;
    const bool aborted = RunCodec([this] { jpeg_abort_compress(codec.get()); });
    return aborted ? ResultCode::Ok : ResultCode::Failed;
}

int32_t ImageWriterJPEG::Close() {
    if (GetState() != WriterState::Opened) return ResultCode::WrongState;
    const bool finished = RunCodec([this] { jpeg_finish_compress(codec.get()); });
    state = WriterState::Closed;
    if (!Release()) return ResultCode::FileError;
    return finished ? ResultCode::Ok : ResultCode::CodecError;
}

void ImageWriterJPEG::StartCompression() {
    codec->err = jpeg_std_error(&errorManager->library);
    codec->err->error_exit = JpegErrorExit;
    jpeg_create_compress(codec.get());
    jpeg_stdio_dest(codec.get(), stream.get());

    codec->image_width = width;
    codec->image_height = height;
    codec->input_components = kBytesPerPixel;
    codec->in_color_space = JCS_RGB;
    jpeg_set_defaults(codec.get());

    codec->write_JFIF_header = TRUE;
    codec->density_unit = kDotsPerInch;
    codec->X_density = Density(resolutionX);
    codec->Y_density = Density(resolutionY);
    jpeg_set_quality(codec.get(), quality, /*force_baseline=*/TRUE);
    jpeg_start_compress(codec.get(), /*write_all_tables=*/TRUE);
}

void ImageWriterJPEG::WriteIccMarkers() {
    const auto count = static_cast<int>((iccData.size() + kIccChunkSize - 1) / kIccChunkSize);
    std::span<const uint8_t> rest = iccData;
    for (int number = 1; number <= count; ++number) {
        const auto chunk = rest.first(std::min(rest.size(), kIccChunkSize));
        rest = rest.subspan(chunk.size());

        jpeg_write_m_header(codec.get(), kIccMarker, kIccHeaderSize + chunk.size());
        for (const char letter : kIccName)
            jpeg_write_m_byte(codec.get(), letter);
        jpeg_write_m_byte(codec.get(), number);
        jpeg_write_m_byte(codec.get(), count);
        for (const uint8_t byte : chunk)
            jpeg_write_m_byte(codec.get(), byte);
    }
}

// Frees the codec, in whatever state, and closes the stream; false when its last bytes were lost.
bool ImageWriterJPEG::Release() {
    jpeg_destroy_compress(codec.get());
    return !stream || std::fclose(stream.release()) == 0;
}

}  // namespace Ovscale
