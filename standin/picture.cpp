#include "standin/picture.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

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
    ComScope() { Check(CoInitialize(nullptr)); }
    ~ComScope() { CoUninitialize(); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
};

void ReadPixels(IWICBitmapSource& frame, Picture& picture) {
    ComPtr<IWICBitmapSource> source;
    Check(WICConvertBitmapSource(GUID_WICPixelFormat24bppRGB, &frame, &source));
    UINT width = 0;
    UINT height = 0;
    Check(source->GetSize(&width, &height));
    const uint64_t bytes = uint64_t{width} * height * 3;
    if (bytes > picture.rgb.max_size()) throw std::runtime_error("it is too large to hold");

    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.rgb.resize(bytes);
    Check(source->CopyPixels(nullptr, width * 3, picture.rgb.size(), picture.rgb.data()));
}

std::string ReadProfile(IWICImagingFactory& factory, IWICBitmapFrameDecode& frame) {
    ComPtr<IWICColorContext> context;
    Check(factory.CreateColorContext(&context));
    UINT count = 0;
    UINT size = 0;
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
    constexpr std::string_view kLabel("ICC_PROFILE\0", 12);
    constexpr size_t kHeadSize = kLabel.size() + 2;  // the segment's number and their count follow

    std::string profile;
    if (file.get() != kMarker || file.get() != kStartOfImage) return profile;
    std::array<uint8_t, 4> head{};  // the marker, its code, and a length that counts itself
    while (file.read(reinterpret_cast<char*>(head.data()), head.size()) && head[0] == kMarker &&
           head[1] != kStartOfScan) {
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
    std::string ansi(path.native().size() * 4 + 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, ansi.data(), static_cast<int>(ansi.size()),
                        "_", nullptr);
    ansi.resize(ansi.find('\0'));
    return ansi;
}

Picture LoadPicture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("there is no such file, or it cannot be opened");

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
    ReadPixels(*frame.Get(), picture);
    double horizontal = 0;
    double vertical = 0;
    if (SUCCEEDED(frame->GetResolution(&horizontal, &vertical)) && horizontal > 0) {
        picture.resolution = horizontal;
    }
    picture.profile = ReadJpegProfile(file);
    if (picture.profile.empty()) picture.profile = ReadProfile(*factory.Get(), *frame.Get());
    return picture;
}

}  // namespace standin
