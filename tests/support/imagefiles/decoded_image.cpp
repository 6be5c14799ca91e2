/*
 * Turns a JPEG, TIFF or BMP file into RGB bytes plus its size and resolution. The file's first
 * byte picks one of three decoders, which fill the same DecodedImage as they go and answer false
 * on failure. DecodeImage alone turns that into an exception, so a half-filled image never reaches
 * its caller. JPEG and TIFF rows arrive one at a time through AppendRow, while BMP pixels come
 * from Windows in one go.
 */
#include "tests/support/imagefiles/decoded_image.h"

#include <windows.h>

#include <tiffio.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// Relies on <cstdio>.
#include <jpeglib.h>

#include "platform/handles.h"

namespace {

constexpr size_t kBytesPerPixel = 3;
constexpr double kMetresPerInch = 0.0254;

// Makes room for one more row at the bottom.
uint8_t* AppendRow(DecodedImage& image) {
    const size_t start = image.pixels.size();
    // Growing may move the buffer, so a row's address holds only until the next call.
    image.pixels.resize(start + image.width * kBytesPerPixel);
    return &image.pixels[start];
}

// May be left by a long jump, so it holds nothing that needs a destructor.
void ReadJpeg(jpeg_decompress_struct& codec, FILE* stream, DecodedImage& image) {
    constexpr unsigned kWholeSegment = 0xFFFF;
    constexpr int kDotsPerInch = 1;

    jpeg_create_decompress(&codec);
    jpeg_stdio_src(&codec, stream);
    // Must come before the header is read: libjpeg otherwise skips the APP2 segments, and the
    // profile in them is lost.
    jpeg_save_markers(&codec, JPEG_APP0 + 2, kWholeSegment);
    jpeg_read_header(&codec, TRUE);
    image.width = codec.image_width;
    image.height = codec.image_height;
    if (codec.density_unit == kDotsPerInch) {
        image.resolutionX = codec.X_density;
        image.resolutionY = codec.Y_density;
    }

    JOCTET* profile = nullptr;
    unsigned profileSize = 0;
    if (jpeg_read_icc_profile(&codec, &profile, &profileSize)) {
        image.profile.assign(profile, profile + profileSize);
        std::free(profile);
    }

    // Reading the header sets a default here, and starting the decompression fixes the choice, so
    // this must stand between the two.
    codec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&codec);
    while (codec.output_scanline < image.height) {
        JSAMPROW row = AppendRow(image);
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
}

bool DecodeJpeg(FILE* stream, DecodedImage& image) {
    image.format = DecodedImage::Format::Jpeg;
    std::jmp_buf returnPoint;
    jpeg_error_mgr errors{};
    jpeg_decompress_struct codec{};
    codec.client_data = &returnPoint;
    codec.err = jpeg_std_error(&errors);
    // libjpeg's own handler would end the process, and a handler must not return. A plain function
    // pointer captures nothing, so the way back travels in client_data.
    errors.error_exit = [](j_common_ptr failed) {
        std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
    };

    // Stands before setjmp, so a jump back finds it already built, and both ways out release the
    // codec.
    const Unique<jpeg_decompress_struct*, jpeg_destroy_decompress> owner(&codec);
    if (setjmp(returnPoint) != 0) return false;
    ReadJpeg(codec, stream, image);
    return errors.num_warnings == 0;  // a file cut short is a mere warning
}

template <class Value>
Value TagOf(TIFF* tiff, uint32_t tag) {
    // Stays 0 when the tag is absent. Value must be the very type that libtiff writes for the tag,
    // since the call cannot check it.
    Value value{};
    TIFFGetField(tiff, tag, &value);
    return value;
}

bool DecodeTiff(const std::string& path, DecodedImage& image) {
    image.format = DecodedImage::Format::Tiff;
    const Unique<TIFF*, TIFFClose> owner(TIFFOpen(path.c_str(), "rm"));
    TIFF* tiff = owner.get();
    if (!tiff) return false;

    image.width = TagOf<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH);
    image.height = TagOf<uint32_t>(tiff, TIFFTAG_IMAGELENGTH);
    image.tiffCompression = TagOf<uint16_t>(tiff, TIFFTAG_COMPRESSION);
    if (image.tiffCompression == COMPRESSION_LZW) {
        image.tiffPredictor = TagOf<uint16_t>(tiff, TIFFTAG_PREDICTOR);
    }
    if (TagOf<uint16_t>(tiff, TIFFTAG_RESOLUTIONUNIT) == RESUNIT_INCH) {
        image.resolutionX = TagOf<float>(tiff, TIFFTAG_XRESOLUTION);
        image.resolutionY = TagOf<float>(tiff, TIFFTAG_YRESOLUTION);
    }
    const uint8_t* profile = nullptr;
    uint32_t profileSize = 0;
    // The bytes still belong to libtiff, so they are copied while the file is open.
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &profileSize, &profile)) {
        image.profile.assign(profile, profile + profileSize);
    }

    // Rows are taken as they lie, so a pixel must fill three bytes: 60 pixels need 180, where an
    // alpha channel would make it 240. An absent orientation reads as 0 and is refused too.
    if (TagOf<uint16_t>(tiff, TIFFTAG_PHOTOMETRIC) != PHOTOMETRIC_RGB ||
        TagOf<uint16_t>(tiff, TIFFTAG_ORIENTATION) != ORIENTATION_TOPLEFT ||
        TIFFScanlineSize64(tiff) != uint64_t{image.width} * kBytesPerPixel) {
        return false;
    }
    for (uint32_t y = 0; y < image.height; ++y) {
        // A strip without bytes was never written. The rows end here, and the shorter image still
        // counts as decoded.
        if (TIFFGetStrileByteCount(tiff, TIFFComputeStrip(tiff, y, 0)) == 0) break;
        if (TIFFReadScanline(tiff, AppendRow(image), y, 0) != 1) return false;
    }
    return true;
}

bool DecodeBmp(const std::string& path, FILE* stream, DecodedImage& image) {
    image.format = DecodedImage::Format::Bmp;
    // The loader neither tells the resolution nor minds a file that is cut short.
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER header;
    if (std::fread(&fileHeader, sizeof fileHeader, 1, stream) != 1 ||
        std::fread(&header, sizeof header, 1, stream) != 1 ||
        std::fseek(stream, 0, SEEK_END) != 0 ||
        static_cast<DWORD>(std::ftell(stream)) != fileHeader.bfSize) {
        return false;
    }
    image.resolutionX = header.biXPelsPerMeter * kMetresPerInch;
    image.resolutionY = header.biYPelsPerMeter * kMetresPerInch;

    const Unique<HBITMAP, DeleteObject> bitmap(static_cast<HBITMAP>(LoadImageA(
        nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    BITMAP loaded;
    if (!GetObjectA(bitmap.get(), sizeof loaded, &loaded)) return false;
    image.width = loaded.bmWidth;
    image.height = loaded.bmHeight;

    BITMAPINFO topDown{};
    topDown.bmiHeader.biSize = sizeof topDown.bmiHeader;
    topDown.bmiHeader.biWidth = loaded.bmWidth;
    // A negative height asks for the top row first.
    topDown.bmiHeader.biHeight = -loaded.bmHeight;
    topDown.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so the quads lie without gaps.
    topDown.bmiHeader.biBitCount = 32;
    std::vector<RGBQUAD> quads(size_t{image.width} * image.height);
    const Unique<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
    if (!GetDIBits(dc.get(), bitmap.get(), 0, image.height, quads.data(), &topDown,
                   DIB_RGB_COLORS)) {
        return false;
    }
    for (const RGBQUAD& quad : quads) {
        image.pixels.insert(image.pixels.end(), {quad.rgbRed, quad.rgbGreen, quad.rgbBlue});
    }
    return true;
}

bool Decode(const std::string& path, DecodedImage& image) {
    const Unique<FILE*, std::fclose> stream(std::fopen(path.c_str(), "rb"));
    if (!stream) return false;
    // An empty file gives EOF, which matches neither byte below, so it goes to libtiff, which
    // refuses it.
    const int firstByte = std::fgetc(stream.get());
    std::rewind(stream.get());
    if (firstByte == 0xFF) return DecodeJpeg(stream.get(), image);
    if (firstByte == 'B') return DecodeBmp(path, stream.get(), image);
    return DecodeTiff(path, image);
}

}  // namespace

DecodedImage DecodeImage(const std::string& path) {
    DecodedImage image;
    if (!Decode(path, image)) throw std::runtime_error("cannot decode " + path);
    return image;
}
