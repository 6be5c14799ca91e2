#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "imagefile/image_writer.h"
#include "tests/support/imagefiles/decoded_image.h"
#include "tests/support/imagefiles/full_disk.h"
#include "tests/support/temp_folder.h"

namespace Ovscale {

using Bytes = std::vector<uint8_t>;

inline Bytes Noise(size_t size) {
    std::mt19937 random(size);
    Bytes bytes(size);
    std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(random()); });
    return bytes;
}

// One writer at a time, on a file in a folder of its own, with an image of noise to write.
class WriterFixture : public testing::Test {
protected:
    void Create(ImageFormat format, uint32_t width, uint32_t height) {
        writer = CreateImageWriter(width, height, path.c_str(), format);
        rowBytes = width * 3;
        pixels = Noise(size_t{rowBytes} * height);
    }

    template <class Value>
    int32_t Set(WriterParam id, Value value) {
        return writer->SetParam(id, &value, sizeof value);
    }

    int32_t SetProfile(const Bytes& profile) {
        return writer->SetParam(WriterParam::IccProfile, profile.data(), profile.size());
    }

    int32_t WriteRows(size_t first, uint32_t count = 1) {
        return writer->WriteRows(&pixels[first * rowBytes], count * rowBytes);
    }

    // Open, every row and Close, up to the first result that is not Ok.
    int32_t Save() {
        int32_t result = writer->Open();
        for (size_t y = 0; y < pixels.size() / rowBytes && result == ResultCode::Ok; ++y) {
            result = WriteRows(y);
        }
        return result == ResultCode::Ok ? writer->Close() : result;
    }

    // Works only once the writer has let go of the file.
    bool DeleteOutput() const { return DeleteFileA(path.c_str()); }

    TempFolder folder;
    std::string path = folder.File("image");
    std::unique_ptr<ImageWriter> writer;
    uint32_t rowBytes = 0;
    Bytes pixels;
};

}  // namespace Ovscale
