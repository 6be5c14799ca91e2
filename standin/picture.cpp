/*
 * Decodes an image file through the Windows Imaging Component (WIC) into packed 8-bit RGB, and
 * gathers its name, resolution and profile. LoadPicture opens the file twice: as a stream for a
 * few raw bytes, and through a WIC decoder for the pixels. The stream's position is shared state:
 * the byte order check only peeks, since the JPEG profile reader must start at the first byte.
 * ReadPixels converts the frame to a layout from the table and reduces it row by row. A decoding
 * failure ends as an exception, while a missing profile or resolution does not.
 */
#include "standin/picture.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace standin {
namespace {

using Microsoft::WRL::ComPtr;

void Check(HRESULT result) {
    if (FAILED(result)) throw std::runtime_error("it is not an image that Windows can read");
}

class ComScope {
public:
    // A thread that has already set COM up gets S_FALSE, which passes Check and still has to be
    // balanced. When Check throws, the destructor does not run, so a failed call is not balanced.
    ComScope() { Check(CoInitialize(nullptr)); }
    ~ComScope() { CoUninitialize(); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
};

constexpr int kFull = UINT8_MAX;

// Colour 100 at alpha 128 gives (12800 + 255 * 127) / 255 = 177; alpha 0 gives white.
int OnWhite(int colour, int alpha) {
    return (colour * alpha + kFull * (kFull - alpha)) / kFull;
}

// A pixel format, and how red, green or blue (channel 0 to 2) follows from its samples' high bytes.
struct Layout {
    GUID format;
    UINT samples;
    UINT sampleBytes;
    // Expects the pixel after ReadPixels has packed it to one byte a sample, so p[3] is the fourth
    // sample at either depth. For CMYK, ink 55 and black 105 leave 200 * 150 / 255 = 117.
    int (*colour)(const uint8_t* pixel, int channel);
};

// The first is what Wine can convert all formats of up to 8 bits to, but not all deeper ones.
const Layout kLayouts[] = {
    {GUID_WICPixelFormat32bppBGRA, 4, 1, [](auto* p, int c) { return OnWhite(p[2 - c], p[3]); }},
    {GUID_WICPixelFormat16bppGray, 1, 2, [](auto* p, int) { return int{p[0]}; }},
    {GUID_WICPixelFormat48bppRGB, 3, 2, [](auto* p, int c) { return int{p[c]}; }},
    {GUID_WICPixelFormat64bppRGBA, 4, 2, [](auto* p, int c) { return OnWhite(p[c], p[3]); }},
    {GUID_WICPixelFormat64bppPRGBA, 4, 2,
     [](auto* p, int c) { return std::min(p[c] + kFull - p[3], kFull); }},
    {GUID_WICPixelFormat64bppCMYK, 4, 2,
     [](auto* p, int c) { return (kFull - p[c]) * (kFull - p[3]) / kFull; }},
};

const Layout& LayoutFor(IWICBitmapSource& frame) {
    GUID format;
    Check(frame.GetPixelFormat(&format));
    const auto* found = std::ranges::find(kLayouts, format, &Layout::format);
    // A format that is not in the table is converted to the first layout, and so to 8 bits.
    return found != std::end(kLayouts) ? *found : kLayouts[0];
}

// Wine turns the samples of a big-endian TIFF file, which starts with "MM", round twice.
bool ComesHighByteFirst(std::istream& file) {
    return file.peek() == 'M' && GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version");
}

void ReadPixels(IWICBitmapSource& frame, bool highByteFirst, Picture& picture) {
    const Layout& layout = LayoutFor(frame);
    ComPtr<IWICBitmapSource> source;
    Check(WICConvertBitmapSource(layout.format, &frame, &source));
    UINT width = 0;
    UINT height = 0;
    Check(source->GetSize(&width, &height));
    // Widened before multiplying, because 40000 by 40000 pixels already need 4.8 billion bytes,
    // more than 32 bits can count.
    const uint64_t bytes = uint64_t{width} * height * 3;
    if (bytes > picture.rgb.max_size()) throw std::runtime_error("it is too large to hold");

    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.rgb.reserve(bytes);
    // Samples normally lie in memory with the low byte first, so the high one is the last. For
    // samples of one byte, both choices are 0.
    const UINT highByte = highByteFirst ? 0 : layout.sampleBytes - 1;
    std::vector<uint8_t> row(width * layout.samples * layout.sampleBytes);
    for (WICRect area{0, 0, picture.width, 1}; area.Y < picture.height; ++area.Y) {
        Check(source->CopyPixels(&area, row.size(), row.size(), row.data()));
        // Packs the row in place. Sample 3 of two bytes moves from byte 7 to byte 3, so going
        // upwards never overwrites a sample that is still to be read.
        for (UINT sample = 0; sample < width * layout.samples; ++sample) {
            row[sample] = row[sample * layout.sampleBytes + highByte];
        }
        for (UINT x = 0; x < width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                picture.rgb.push_back(layout.colour(&row[x * layout.samples], channel));
            }
        }
    }
}

bool IsRgbProfile(std::string_view profile) {
    constexpr size_t kColourSpaceAt = 16;
    // The size is tested first because substr throws when it starts beyond the end.
    return profile.size() > kColourSpaceAt && profile.substr(kColourSpaceAt).starts_with("RGB ");
}

std::string ReadProfile(IWICImagingFactory& factory, IWICBitmapFrameDecode& frame) {
    ComPtr<IWICColorContext> context;
    Check(factory.CreateColorContext(&context));
    UINT count = 0;
    UINT size = 0;
    // Failing here means that there is no profile, which is no error. The first GetProfileBytes
    // only asks for the size.
    if (FAILED(frame.GetColorContexts(1, context.GetAddressOf(), &count)) || count == 0 ||
        FAILED(context->GetProfileBytes(0, nullptr, &size))) {
        return {};
    }
    std::string profile(size, '\0');
    Check(context->GetProfileBytes(size, reinterpret_cast<BYTE*>(profile.data()), &size));
    return profile;
}

// Wine's imaging component does not hand out a JPEG file's profile, so this joins its segments.
std::string ReadJpegProfile(std::istream& file) {
    constexpr int kMarker = 0xFF, kStartOfImage = 0xD8, kStartOfScan = 0xDA, kApp2 = 0xE2;
    // The explicit length keeps the closing zero, which belongs to the label.
    constexpr std::string_view kLabel("ICC_PROFILE\0", 12);
    constexpr size_t kHeadSize = kLabel.size() + 2;  // the segment's number and their count follow

    std::string profile;
    if (file.get() != kMarker || file.get() != kStartOfImage) return profile;
    std::array<uint8_t, 4> head{};  // the marker, its code, and a length that counts itself
    // Stops at the start of the scan, since compressed data follows it rather than more segments.
    while (file.read(reinterpret_cast<char*>(head.data()), head.size()) && head[0] == kMarker &&
           head[1] != kStartOfScan) {
        // The length has its high byte first: 0x0C, 0x48 is 3144, which leaves 3142 bytes to read.
        // The maximum keeps lengths of 0 and 1 from turning negative.
        std::string segment(std::max(head[2] * 256 + head[3] - 2, 0), '\0');
        file.read(segment.data(), std::ssize(segment));
        if (head[1] == kApp2 && segment.size() > kHeadSize && segment.starts_with(kLabel)) {
            profile.append(segment, kHeadSize);
        }
    }
    return profile;
}

}  // namespace

std::string ToAnsi(const std::filesystem::path& path) {
    // Room for four bytes per UTF-16 unit and the closing zero, at which the string is cut below.
    std::string ansi(path.native().size() * 4 + 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, ansi.data(), static_cast<int>(ansi.size()),
                        "_", nullptr);
    ansi.resize(ansi.find('\0'));
    return ansi;
}

Picture LoadPicture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("there is no such file, or it cannot be opened");

    // Declared before the COM pointers so that it is destroyed after them; they must be released
    // while COM is still up.
    const ComScope com;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&factory)));
    Check(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                             WICDecodeMetadataCacheOnDemand, &decoder));
    Check(decoder->GetFrame(0, &frame));

    Picture picture;
    picture.name = ToAnsi(path.filename());
    ReadPixels(*frame.Get(), ComesHighByteFirst(file), picture);
    double horizontal = 0;
    double vertical = 0;
    if (SUCCEEDED(frame->GetResolution(&horizontal, &vertical)) && horizontal > 0) {
        picture.resolution = horizontal;
    }
    picture.profile = ReadJpegProfile(file);
    if (picture.profile.empty()) picture.profile = ReadProfile(*factory.Get(), *frame.Get());
    // The pixels are RGB by now, so a CMYK or grey profile would no longer describe them.
    if (!IsRgbProfile(picture.profile)) picture.profile.clear();
    return picture;
}

}  // namespace standin
