/*
 * Round trips and failures of the JPEG writer. A test makes its writer with Create, sets
 * parameters before Open, and then lets Save make the calls in order or makes them by hand. The
 * files are judged by decoding them again or by searching their bytes. A FullDisk, alive for one
 * scope, makes the writing fail.
 */
#include <cstdlib>
#include <utility>

#include "writer_fixture.h"

namespace Ovscale {
namespace {

using JpegWriter = WriterFixture;

TEST_F(JpegWriter, ReadsBackCloseToThePixelsWithTheRoundedResolution) {
    constexpr uint32_t kWidth = 75;
    constexpr uint32_t kHeight = 50;
    Create(ImageFormat::Jpeg, kWidth, kHeight);
    pixels.clear();
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            // These ramps lose little in JPEG, unlike the noise from Create. The samples reach
            // 222, 196 and 250, and the third falls no lower than 250 - 74 - 49 = 127, so each
            // fits a byte.
            for (const uint32_t sample : {3 * x, 4 * y, 250 - x - y})
                pixels.push_back(sample);
        }
    }
    Set(WriterParam::Quality, 95);
    Set(WriterParam::ResolutionX, 299.6);
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    ASSERT_EQ(WriteRows(0), ResultCode::Ok);
    ASSERT_EQ(WriteRows(1, kHeight - 1), ResultCode::Ok);
    ASSERT_EQ(writer->Close(), ResultCode::Ok);

    const DecodedImage image = DecodeImage(path);
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.resolutionX, 300);
    EXPECT_EQ(image.resolutionY, 72);
    EXPECT_TRUE(std::ranges::equal(
        image.pixels, pixels, [](int read, int given) { return std::abs(read - given) <= 6; }));
}

TEST_F(JpegWriter, QualityIsClampedAndDecidesTheSizeOfABaselineFile) {
    // The explicit length keeps the zero byte, where a plain C string would end.
    const std::string baselineFrame("\xFF\xC0\x00\x11", 4);
    size_t lastSize = 0;
    for (const auto& [given, stored] : {std::pair{-3, 0}, {40, 40}, {150, 100}}) {
        Create(ImageFormat::Jpeg, 32, 32);
        int32_t quality = -1;
        uint32_t size = sizeof quality;
        writer->GetParam(WriterParam::Quality, &quality, &size);
        EXPECT_EQ(quality, 80);
        Set(WriterParam::Quality, given);
        writer->GetParam(WriterParam::Quality, &quality, &size);
        EXPECT_EQ(quality, stored);

        ASSERT_EQ(Save(), ResultCode::Ok);
        const std::string file = ReadBytes(path);
        EXPECT_NE(file.find(baselineFrame), std::string::npos);
        // Noise is seeded by its size, so the three rounds write the same pixels and just the
        // quality can make the file grow.
        EXPECT_GT(file.size(), lastSize);
        lastSize = file.size();
    }
}

TEST_F(JpegWriter, HoldsAProfileOfAtMost255Segments) {
    Create(ImageFormat::Jpeg, 3, 3);
    const Bytes largest = Noise(size_t{255} * 65519);
    EXPECT_EQ(SetProfile(largest), ResultCode::Ok);
    // One byte over the limit is refused, and the profile set before stays in force.
    EXPECT_EQ(SetProfile(Bytes(largest.size() + 1)), ResultCode::InvalidParameter);
    ASSERT_EQ(Save(), ResultCode::Ok);
    EXPECT_TRUE(DecodeImage(path).profile == largest);
}

TEST_F(JpegWriter, DoesNotGoOnAfterLosingBytes) {
    Create(ImageFormat::Jpeg, 2000, 48);
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    {
        const FullDisk disk(1000);
        EXPECT_EQ(WriteRows(0, 32), ResultCode::CodecError);
    }
    // The limit is gone here, but the writer must remember the loss.
    EXPECT_EQ(WriteRows(32), ResultCode::CodecError);
    EXPECT_NE(writer->Close(), ResultCode::Ok);
    EXPECT_EQ(writer->GetState(), WriterState::Closed);
}

TEST_F(JpegWriter, ReportsAStreamThatFailsToClose) {
    Create(ImageFormat::Jpeg, 3, 3);
    const FullDisk disk(100);
    EXPECT_EQ(Save(), ResultCode::FileError);
    EXPECT_EQ(writer->GetState(), WriterState::Closed);
}

}  // namespace
}  // namespace Ovscale
