/*
 * Checks the TIFF writer by decoding its files, both after Close and between rows. Each accepted
 * row ends with a checkpoint that leaves a readable file, so a later failure need not cost the
 * rows before it. The other tests provoke failures with a file near 4 GiB, a FullDisk or a hooked
 * SetFilePointer. Once a row has returned kRowFailed, Close reports FileError.
 */
#include <tiff.h>

#include "platform/application.h"
#include "tests/support/import_hook.h"
#include "writer_fixture.h"

namespace Ovscale {
namespace {

using TiffWriter = WriterFixture;

constexpr int32_t kRowFailed = -1;

TEST_F(TiffWriter, ReadsBackExactlyInEveryCompression) {
    // An unknown compression, such as 7, is stored uncompressed but gets no estimate. None alone
    // has one: 3001 * 3 * 5 = 45015 bytes, the bare pixels.
    const struct {
        TiffCompression given;
        uint16_t compression, predictor;
        uint64_t estimate;
    } cases[] = {
        {TiffCompression::None, COMPRESSION_NONE, 0, 45015},
        {TiffCompression::Lzw, COMPRESSION_LZW, PREDICTOR_HORIZONTAL, 0},
        {TiffCompression::PackBits, COMPRESSION_PACKBITS, 0, 0},
        {TiffCompression{7}, COMPRESSION_NONE, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Create(ImageFormat::Tiff, 3001, 5);
        const Bytes original = pixels;
        Set(WriterParam::Compression, c.given);
        Set(WriterParam::ResolutionX, 300.0);
        Set(WriterParam::ResolutionY, 96.5);
        EXPECT_EQ(writer->EstimateFileSize(), c.estimate);
        ASSERT_EQ(Save(), ResultCode::Ok);
        // The predictor turns samples into differences, which has to happen in a copy.
        EXPECT_TRUE(pixels == original) << "the caller's rows were changed";

        const DecodedImage image = DecodeImage(path);
        EXPECT_EQ(image.width, 3001U);
        EXPECT_TRUE(image.pixels == original);
        EXPECT_EQ(image.tiffCompression, c.compression);
        EXPECT_EQ(image.tiffPredictor, c.predictor);
        EXPECT_EQ(image.resolutionX, 300);
        EXPECT_EQ(image.resolutionY, 96.5);
    }
}

TEST_F(TiffWriter, TheFileHoldsAllRowsSoFarAfterEveryRow) {
    // The strips' byte counts take 16 or 32 bits by the width, and sit inside the directory when
    // they are few.
    for (const TiffCompression compression : {TiffCompression::None, TiffCompression::Lzw}) {
        // Each row is a strip. One or two 16-bit counts fit the four bytes of a directory entry,
        // ten do not, and a row of 22000 * 3 = 66000 bytes is past 65535 and needs 32-bit counts.
        for (const auto& [width, height] : {std::pair{7U, 1U}, {7, 2}, {7, 10}, {22000, 3}}) {
            Create(ImageFormat::Tiff, width, height);
            Set(WriterParam::Compression, compression);
            SetProfile(Noise(101));
            ASSERT_EQ(writer->Open(), ResultCode::Ok);
            for (uint32_t y = 0; y < height; ++y) {
                SCOPED_TRACE(testing::Message() << width << " x " << height << ", row " << y);
                ASSERT_EQ(WriteRows(y, height - y), ResultCode::Ok);  // takes only the first
                const DecodedImage image = DecodeImage(path);
                // The height is final from the start, although just y + 1 rows have pixels.
                EXPECT_EQ(image.height, height);
                EXPECT_TRUE(image.pixels == Bytes(pixels.data(), &pixels[y * rowBytes] + rowBytes));
                EXPECT_EQ(image.profile, Noise(101));
            }
        }
    }
}

TEST_F(TiffWriter, ATallImageIsNotGrownByItsCheckpoints) {
    constexpr uint32_t kHeight = 70000;
    constexpr size_t kProfileSize = 5000;
    Create(ImageFormat::Tiff, 3, kHeight);
    SetProfile(Noise(kProfileSize));
    ASSERT_EQ(Save(), ResultCode::Ok);
    // The bound is 630000 + 5000 + 560000 = 1195000 bytes. A profile or directory appended anew
    // for each row would pass it, so the checkpoints have to reuse their space.
    EXPECT_LT(ReadBytes(path).size(), pixels.size() + kProfileSize + size_t{8} * kHeight);
    EXPECT_TRUE(DecodeImage(path).pixels == pixels);
}

TEST_F(TiffWriter, RefusesTheRowThatWouldPass4GiB) {
    constexpr uint64_t kLimit = uint64_t{1} << 32;
    Create(ImageFormat::Tiff, 100, 4);
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    ASSERT_EQ(WriteRows(0), ResultCode::Ok);

    // Strips go to the end of the file, so a hole stands in for gigabytes of them.
    ORVELD::OvFile file;
    ASSERT_EQ(file.Open(path.c_str(), GENERIC_READ | GENERIC_WRITE), S_OK);
    // This leaves 310 bytes below the limit. Row 1 takes 300 of them, and row 2 would need 300
    // where 10 remain.
    ASSERT_EQ(file.SetSize(kLimit - rowBytes - 10), S_OK);
    EXPECT_EQ(WriteRows(1), ResultCode::Ok);
    EXPECT_EQ(WriteRows(2), kRowFailed);
    EXPECT_EQ(writer->Close(), ResultCode::FileError);

    uint64_t size = 0;
    file.GetSize(&size);
    EXPECT_LT(size, kLimit);
    // The refused row must leave the two rows before it readable.
    pixels.resize(size_t{2} * rowBytes);
    EXPECT_EQ(DecodeImage(path).pixels, pixels);
}

TEST_F(TiffWriter, AFailedCheckpointFailsTheRowAndAllThatFollows) {
    Create(ImageFormat::Tiff, 3, 100);
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    {
        const FullDisk disk(100);  // room for the row, but not for the directory
        EXPECT_EQ(WriteRows(0), kRowFailed);
    }
    EXPECT_EQ(WriteRows(0), kRowFailed);
    EXPECT_EQ(writer->Close(), ResultCode::FileError);
}

// libtiff does not look at the results of all its seeks.
TEST_F(TiffWriter, AnyOneFailedSeekFailsTheFile) {
    using Seek = decltype(SetFilePointer);
    // Taken from kernel32 itself, so the detour reaches the real function and not its own hook. It
    // is static because a lambda with captures would not convert to a function pointer.
    static Seek* const seek = FindFunction<Seek>(GetModuleHandleA("kernel32"), "SetFilePointer");
    static int untilFailure;
    Seek* const detour = [](HANDLE file, LONG low, LONG* high, DWORD method) WINAPI {
        return seek(--untilFailure == 0 ? nullptr : file, low, high, method);
    };
    // Round n breaks the n-th seek. If a save makes 12 seeks, round 13 leaves the counter at 1,
    // which shows that each seek has had its turn.
    for (int failing = 1;; ++failing) {
        Create(ImageFormat::Tiff, 7, 3);
        DeleteOutput();
        untilFailure = failing;
        const ImportHook hook(ModuleInstance(), "SetFilePointer", detour);
        const int32_t result = Save();
        if (untilFailure > 0) {
            // Success in round 1 would mean that the hook caught no seek.
            EXPECT_GT(failing, 1);
            EXPECT_EQ(result, ResultCode::Ok);
            break;
        }
        EXPECT_NE(result, ResultCode::Ok) << "seek " << failing;
    }
}

TEST_F(TiffWriter, AFailedLastFlushFailsClose) {
    Create(ImageFormat::Tiff, 3, 1);
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    ASSERT_EQ(WriteRows(0), ResultCode::Ok);
    {
        const FullDisk disk(20);
        EXPECT_EQ(writer->Close(), ResultCode::FileError);
    }
    EXPECT_EQ(writer->GetState(), WriterState::Closed);
    // The failed Close must still let go of the file.
    EXPECT_TRUE(DeleteOutput());
}

}  // namespace
}  // namespace Ovscale
