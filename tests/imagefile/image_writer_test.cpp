/*
 * Checks what the JPEG, TIFF and BMP writers have in common, by running the same tests on each. A
 * writer goes from Created through Opened to Closed: parameters are set before Open, rows are
 * written after it, and Close ends the file. The tests cover calls out of that order, refused
 * parameters and rows, and disks that fill up. After a failure they often delete the output, which
 * works only if the writer has let go of it. The last two tests cover colour profiles.
 */
#include <cstdlib>

#include "writer_fixture.h"

namespace Ovscale {
namespace {

using enum ImageFormat;
using enum WriterParam;

TEST(WriterFactory, RefusesWhatAFormatCannotHold) {
    // JPEG takes at most 65,500 pixels on either side, a limit that the other two formats do not
    // share.
    const struct {
        uint32_t width, height;
        ImageFormat format;
        bool made;
    } cases[] = {
        {0, 1, Bmp, false},        {1, 0, Tiff, false},           {0, 0, Jpeg, false},
        {1, 1, Unknown, false},    {1, 1, ImageFormat{4}, false}, {65500, 65500, Jpeg, true},
        {65501, 1, Jpeg, false},   {1, 65501, Jpeg, false},       {65501, 65501, Tiff, true},
        {65501, 65501, Bmp, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto writer = CreateImageWriter(c.width, c.height, "unused", c.format);
        ASSERT_EQ(writer != nullptr, c.made);
        EXPECT_TRUE(!writer || writer->GetFormat() == c.format);
    }
}

class EveryWriter : public WriterFixture, public testing::WithParamInterface<ImageFormat> {
protected:
    EveryWriter() { Create(GetParam(), 61, 40); }

    // The value for the format under test.
    template <class Value>
    Value ByFormat(Value jpeg, Value tiff, Value bmp) const {
        // The arguments come in the order JPEG, TIFF, BMP.
        if (GetParam() == Jpeg) return jpeg;
        return GetParam() == Tiff ? tiff : bmp;
    }
};

std::string FormatName(const testing::TestParamInfo<ImageFormat>& info) {
    // Indexed by the number of the format, so the order here must follow the enumeration.
    const char* const names[] = {"", "Jpeg", "Tiff", "Bmp"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, EveryWriter, testing::Values(Jpeg, Tiff, Bmp), FormatName);

TEST_P(EveryWriter, RefusesOperationsOutOfOrder) {
    // The two checks are combined by state: writing is refused before Open, setting up after it,
    // and both after Close.
    const auto expectNoWriting = [&] {
        EXPECT_EQ(WriteRows(0), ResultCode::WrongState);
        EXPECT_EQ(writer->Abort(), ResultCode::WrongState);
        EXPECT_EQ(writer->Close(), ResultCode::WrongState);
    };
    const auto expectNoSetUp = [&] {
        double resolution = 0;
        uint32_t size = sizeof resolution;
        EXPECT_EQ(Set(ResolutionX, 300.0), ResultCode::WrongState);
        EXPECT_EQ(SetProfile({1}), ResultCode::WrongState);
        EXPECT_EQ(writer->GetParam(ResolutionX, &resolution, &size), ResultCode::WrongState);
        EXPECT_EQ(writer->Open(), ResultCode::WrongState);
    };

    expectNoWriting();
    EXPECT_EQ(writer->GetState(), WriterState::Created);
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    expectNoSetUp();
    EXPECT_EQ(writer->Abort(), ResultCode::Ok);
    EXPECT_EQ(writer->GetState(), WriterState::Opened);
    // No row has been written, which JPEG reports as an error. The writer counts as closed all the
    // same and has released the file.
    EXPECT_EQ(writer->Close(), ByFormat(ResultCode::CodecError, ResultCode::Ok, ResultCode::Ok));
    EXPECT_EQ(writer->GetState(), WriterState::Closed);
    expectNoWriting();
    expectNoSetUp();
    EXPECT_TRUE(DeleteOutput());
}

TEST_P(EveryWriter, TakesOnlyItsOwnParametersInTheirSizes) {
    constexpr auto kOk = ResultCode::Ok;
    constexpr auto kRefused = ResultCode::InvalidParameter;
    EXPECT_EQ(Set(Quality, 1), ByFormat(kOk, kRefused, kRefused));
    EXPECT_EQ(Set(Compression, 1), ByFormat(kRefused, kOk, kRefused));
    EXPECT_EQ(SetProfile({1}), ByFormat(kOk, kOk, kRefused));
    EXPECT_EQ(Set(Quality, 1.0), kRefused);
    EXPECT_EQ(Set(Compression, 1.0), kRefused);
    EXPECT_EQ(Set(WriterParam{5}, 1), kRefused);
    EXPECT_EQ(Set(ResolutionY, 150.0), kOk);
    // JPEG and TIFF answer Ok to a value of the size of a float, but do not take it over: the
    // resolution still reads 72 below. Reading with that size likewise leaves the variable at 0.
    EXPECT_EQ(Set(ResolutionX, 300.0F), ByFormat(kOk, kOk, kRefused));

    double resolution = 0;
    uint32_t size = sizeof(float);
    EXPECT_EQ(writer->GetParam(ResolutionX, &resolution, &size), ByFormat(kOk, kOk, kRefused));
    EXPECT_EQ(resolution, 0);
    size = sizeof resolution;
    EXPECT_EQ(writer->GetParam(ResolutionX, &resolution, &size), kOk);
    EXPECT_EQ(resolution, 72);
    EXPECT_EQ(writer->GetParam(ResolutionY, &resolution, &size), kOk);
    EXPECT_EQ(resolution, 150);
}

TEST_P(EveryWriter, ReplacesALongerFile) {
    ASSERT_EQ(Save(), ResultCode::Ok);
    const std::string fresh = ReadBytes(path);
    // Twice the size shows that no tail of the old file remains. The comparison also relies on
    // equal input giving equal bytes.
    for (const size_t oldSize : {size_t{0}, fresh.size() * 2}) {
        WriteBytes(path, std::string(oldSize, 'x'));
        Create(GetParam(), 61, 40);
        ASSERT_EQ(Save(), ResultCode::Ok);
        EXPECT_TRUE(ReadBytes(path) == fresh);
    }
}

TEST_P(EveryWriter, WritesNothingOfAShortRowOrARowTooMany) {
    Create(GetParam(), 5, 2);
    ASSERT_EQ(Save(), ResultCode::Ok);
    const std::string undisturbed = ReadBytes(path);

    Create(GetParam(), 5, 2);
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    // Starts at the second byte, so that anything written by mistake would differ from the
    // undisturbed file.
    EXPECT_EQ(writer->WriteRows(&pixels[1], rowBytes - 1), ResultCode::InvalidParameter);
    // A call with no rows is an error only for TIFF.
    EXPECT_EQ(WriteRows(0, 0),
              ByFormat(ResultCode::Ok, ResultCode::InvalidParameter, ResultCode::Ok));
    EXPECT_EQ(WriteRows(0), ResultCode::Ok);
    if (GetParam() != Tiff) {
        // One row of two is written, so two more are one too many. These two calls are tried on
        // JPEG and BMP only.
        EXPECT_EQ(WriteRows(0, 2), ResultCode::InvalidParameter);
        EXPECT_EQ(writer->WriteRows(pixels.data(), rowBytes + 1), ResultCode::InvalidParameter);
    }
    EXPECT_EQ(WriteRows(1), ResultCode::Ok);
    EXPECT_EQ(WriteRows(0), ResultCode::InvalidParameter);
    EXPECT_EQ(writer->Close(), ResultCode::Ok);
    // None of the refused calls may have left a trace between the two good rows.
    EXPECT_EQ(ReadBytes(path), undisturbed);
}

TEST_P(EveryWriter, ReportsAFileThatCannotBeCreated) {
    path = folder.File("missing\\image");
    Create(GetParam(), 1, 1);
    const int32_t noPath = HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    // TIFF and BMP pass on the Windows error, while JPEG has one code for it.
    EXPECT_EQ(writer->Open(), ByFormat<int32_t>(ResultCode::FileError, noPath, noPath));
    EXPECT_EQ(writer->GetState(), WriterState::Created);
}

TEST_P(EveryWriter, LetsGoOfTheFileWhenOpenFailsAndCanTryAgain) {
    // The result is ignored because BMP refuses profiles.
    SetProfile(Noise(70000));  // all that JPEG writes out at Open
    {
        const FullDisk disk(4);
        EXPECT_EQ(writer->Open(),
                  ByFormat(ResultCode::CodecError, ResultCode::FileError, ResultCode::FileError));
    }
    EXPECT_EQ(writer->GetState(), WriterState::Created);
    EXPECT_TRUE(DeleteOutput());
    ASSERT_EQ(Save(), ResultCode::Ok);
    EXPECT_EQ(DecodeImage(path).pixels.size(), pixels.size());
}

TEST_P(EveryWriter, LetsGoOfTheFileWhenDestroyedWhileOpen) {
    ASSERT_EQ(writer->Open(), ResultCode::Ok);
    ASSERT_EQ(WriteRows(0), ResultCode::Ok);
    // Shows that an open writer does hold the file, without which the deletion below would prove
    // nothing.
    EXPECT_FALSE(DeleteOutput());
    writer.reset();
    EXPECT_TRUE(DeleteOutput());
}

TEST_P(EveryWriter, SucceedsOnlyIfTheDiskHoldsEveryByte) {
    for (const TiffCompression compression : {TiffCompression::None, TiffCompression::Lzw}) {
        // Only TIFF has a choice of compression, so the other formats go through once.
        if (GetParam() != Tiff && compression != TiffCompression::None) continue;
        // Rows this long overflow libtiff's buffer when LZW grows them.
        const auto saveWithin = [&](uint32_t room) {
            Create(GetParam(), 3001, 20);
            Set(Compression, compression);
            const FullDisk disk(room);
            const int32_t result = Save();
            // A failed Save can leave the writer open, and the file has to be released before it
            // is deleted or measured. The result was kept beforehand, since this Close may only
            // answer WrongState.
            writer->Close();
            return result;
        };
        ASSERT_EQ(saveWithin(INT32_MAX), ResultCode::Ok);
        const uint32_t size = ReadBytes(path).size();
        EXPECT_EQ(saveWithin(size), ResultCode::Ok);

        std::vector<uint32_t> rooms = {0, 1, 20, size - 2, size - 1};
        // Spreads tries over the whole file. For BMP, 20 rows of 9,004 bytes and 54 of headers
        // make 180,134, so the step is 7,831 and gives 23 tries. A file under 23 bytes would make
        // the step 0 and the loop endless.
        for (uint32_t room = 100; room < size; room += size / 23)
            rooms.push_back(room);
        for (const uint32_t room : rooms) {
            EXPECT_NE(saveWithin(room), ResultCode::Ok) << room << " of " << size;
            EXPECT_TRUE(DeleteOutput());
        }
    }
}

using WriterProfile = WriterFixture;

TEST_F(WriterProfile, SurvivesByteForByteAndCanBeRemoved) {
    for (const ImageFormat format : {Jpeg, Tiff}) {
        // A JPEG segment has room for 65,519 bytes of profile: 65,535 less 2 for its length and 14
        // for the ICC header. So 65,520 needs two segments and 140,001 three.
        for (const size_t size : {0, 1000, 65519, 65520, 140001}) {
            SCOPED_TRACE(size);
            Create(format, 3, 3);
            // The first profile must be replaced by the second, and removed entirely when that one
            // is empty.
            ASSERT_EQ(SetProfile(Noise(7)), ResultCode::Ok);
            ASSERT_EQ(SetProfile(Noise(size)), ResultCode::Ok);
            ASSERT_EQ(Save(), ResultCode::Ok);
            EXPECT_TRUE(DecodeImage(path).profile == Noise(size));
        }
    }
}

TEST_F(WriterProfile, IsHandedBackAsTheCallersOwnCopy) {
    for (const ImageFormat format : {Jpeg, Tiff}) {
        Create(format, 3, 3);
        SetProfile(Noise(100));
        void* copy = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(writer->GetParam(IccProfile, &copy, &size), ResultCode::Ok);
        // The caller has to release the copy with free. Taking it over here also keeps it from
        // leaking if a later step fails.
        const Unique<uint8_t*, std::free> bytes(static_cast<uint8_t*>(copy));
        // Refused, as `copy` and `size` are still filled from the first call.
        EXPECT_EQ(writer->GetParam(IccProfile, &copy, &size), ResultCode::InvalidParameter);
        // The bytes must outlive the writer, which shows that they are not its own buffer.
        writer.reset();
        EXPECT_EQ(Bytes(bytes.get(), bytes.get() + size), Noise(100));
    }
}

}  // namespace
}  // namespace Ovscale
