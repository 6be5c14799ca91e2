/*
 * Checks the BMP writer against an independent decoder, against a file spelled out byte by byte,
 * and at sizes that strain 32-bit numbers. Tests set up a writer through the fixture or the
 * factory, open it and hand it rows from top to bottom.
 */
#include "writer_fixture.h"

namespace Ovscale {
namespace {

using BmpWriter = WriterFixture;

TEST_F(BmpWriter, WindowsReadsBackThePixelsAtEveryPadding) {
    // Rows are padded to a multiple of 4 bytes. Widths 1, 2, 3 and 4 need 1, 2, 3 and 0 bytes of
    // padding, and 101 makes 303 bytes plus 1.
    for (const uint32_t width : {1, 2, 3, 4, 101}) {
        SCOPED_TRACE(width);
        Create(ImageFormat::Bmp, width, 4);
        ASSERT_EQ(writer->Open(), ResultCode::Ok);
        ASSERT_EQ(WriteRows(0), ResultCode::Ok);
        ASSERT_EQ(WriteRows(1, 3), ResultCode::Ok);
        ASSERT_EQ(writer->Close(), ResultCode::Ok);

        const DecodedImage image = DecodeImage(path);
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.pixels, pixels);
        EXPECT_EQ(writer->EstimateFileSize(), ReadBytes(path).size());
    }
}

TEST_F(BmpWriter, WritesASmallFileByteForByte) {
    Create(ImageFormat::Bmp, 1, 2);
    pixels = {1, 2, 3, 4, 5, 6};
    Set(WriterParam::ResolutionY, 150.0);
    ASSERT_EQ(Save(), ResultCode::Ok);

    const std::string file = ReadBytes(path);
    // BMP stores the bottom row first and each pixel as blue, green, red, so the pixels 1 2 3
    // above 4 5 6 come out as 6 5 4, then 3 2 1, each with one byte of padding. The size is 54 + 2
    // * 4 = 62.
    const Bytes expected = {
        'B',  'M',  62, 0, 0,    0,    0, 0, 0, 0, 54, 0, 0, 0,         // file header
        40,   0,    0,  0, 1,    0,    0, 0, 2, 0, 0,  0, 1, 0, 24, 0,  // size and depth
        0,    0,    0,  0, 8,    0,    0, 0,                            // uncompressed, 8 bytes
        0x12, 0x0B, 0,  0, 0x12, 0x17, 0, 0,                            // 2834 and 5906 per metre
        0,    0,    0,  0, 0,    0,    0, 0,                            // no palette
        6,    5,    4,  0, 3,    2,    1, 0,                            // bottom row, top row
    };
    EXPECT_EQ(Bytes(file.begin(), file.end()), expected);
}

TEST_F(BmpWriter, PlacesRowsBeyond4GiB) {
    constexpr uint32_t kSide = 40000;
    pixels = Bytes(size_t{kSide} * 3, 7);
    writer = CreateImageWriter(kSide, kSide, path.c_str(), ImageFormat::Bmp);
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    ASSERT_EQ(writer->WriteRows(pixels.data(), pixels.size()), ResultCode::Ok);

    ORVELD::OvFile file;
    ASSERT_EQ(file.Open(path.c_str(), GENERIC_READ), S_OK);
    uint64_t size = 0;
    file.GetSize(&size);
    // A row takes 120,000 bytes without padding, so 40,000 rows and the 54 bytes of headers make
    // this size. It is there after the first row, and bfSize is 0 because 32 bits cannot hold it.
    EXPECT_EQ(size, 4'800'000'054U);

    BITMAPFILEHEADER header{};
    DWORD count = 0;
    file.Read(&header, sizeof header, &count);
    EXPECT_EQ(header.bfOffBits, 54U);
    EXPECT_EQ(header.bfSize, 0U);

    Bytes lastRow(pixels.size());
    // The top row belongs at the very end of the file, which takes an offset beyond 32 bits.
    file.Seek(-int64_t{lastRow.size()}, FILE_END);
    file.Read(lastRow.data(), lastRow.size(), &count);
    EXPECT_TRUE(lastRow == pixels);
}

TEST_F(BmpWriter, RefusesSizesThatWouldOverflow) {
    // Three bytes a pixel make 0x100000002 bytes, which would wrap to 2 in 32 bits.
    EXPECT_EQ(CreateImageWriter(0x55555556, 1, path.c_str(), ImageFormat::Bmp)->Open(),
              ResultCode::OutOfMemory);
    EXPECT_EQ(CreateImageWriter(1, 0x80000000, path.c_str(), ImageFormat::Bmp)->Open(),
              ResultCode::InvalidParameter);
}

}  // namespace
}  // namespace Ovscale
