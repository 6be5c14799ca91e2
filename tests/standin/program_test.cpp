/*
 * Runs the built standin.exe as a process of its own and checks the files it writes. The input
 * comes from an export through the plug-in or from the images folder. Enlarge passes both paths,
 * waits for the program to end and hands back its exit code, where 0 means success; DecodeImage
 * then reads the result. Tests that change the fixture's picture do so before building an Export
 * from it.
 */
#include <windows.h>

#include <array>

#include "tests/support/export/export_fixture.h"

namespace {

using namespace standin;

// Only the colour space is real. It takes two segments of a JPEG file.
std::string ProfileFor(const char* colourSpace) {
    // An ICC profile names its colour space in the four bytes at offset 16. The argument must have
    // exactly four characters, hence the space in "RGB ", or the length would no longer be 70000.
    return std::string(70000, 'p').replace(16, 4, colourSpace);
}

class StandIn : public ExportFixture {
protected:
    // Has the built program save an enlargement of `image`, and answers its exit code.
    DWORD Enlarge(const std::string& image, const std::string& saveAs) {
        std::string command = InBuildFolder("windows\\standin\\standin.exe");
        // The program and both paths are quoted, since a space in a folder name would otherwise
        // split an argument.
        command = '"' + command + "\" --save \"" + saveAs + "\" \"" + image + '"';
        STARTUPINFOA start{};
        start.cb = sizeof start;
        PROCESS_INFORMATION started{};
        EXPECT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &start, &started));
        const UniqueHandle process(started.hProcess);
        const UniqueHandle thread(started.hThread);
        // The output may be read only after the program has ended, and GetExitCodeProcess gives
        // the final code only then.
        WaitForSingleObject(process.get(), INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.get(), &code);
        return code;
    }
};

TEST_F(StandIn, EnlargesAFileAndKeepsItsResolutionAndProfile) {
    picture.resolution = 150;
    picture.profile = ProfileFor("RGB ");
    for (const FileKind kind : {FileKind::Jpeg, FileKind::Tiff}) {
        Export job(picture);
        const DecodedImage source = SaveAndDecode(job, {folder.File("in.jpg"), kind});
        // JPEG decoders need not agree to the last bit.
        EXPECT_TRUE(kind == FileKind::Jpeg ||
                    LoadPicture(folder.File("in.jpg")).rgb == source.pixels);

        ASSERT_EQ(Enlarge(folder.File("in.jpg"), folder.File("out.jpg")), 0u);
        const DecodedImage enlarged = DecodeImage(folder.File("out.jpg"));
        EXPECT_EQ(std::pair(enlarged.width, enlarged.height), std::pair(240u, 160u));
        EXPECT_EQ(enlarged.resolutionX, 150);
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing two profiles of
        // 70000 bytes, as EXPECT_EQ would.
        EXPECT_TRUE(enlarged.profile == source.profile);
    }
}

TEST_F(StandIn, DropsAProfileThatIsNotForRgb) {
    picture.profile = ProfileFor("CMYK");
    Export job(picture);
    SaveAndDecode(job, {folder.File("in.jpg")});
    // LoadPicture is called directly here, so no process is started: the profile has to be gone as
    // soon as the file is read.
    EXPECT_TRUE(LoadPicture(folder.File("in.jpg")).profile.empty());
}

TEST_F(StandIn, SavesEveryKindOfImageAsRgbOnWhite) {
    using Colour = std::array<int, 3>;
    using Halves = std::array<Colour, 2>;
    constexpr Colour kWhite = {255, 255, 255};
    constexpr Halves kColours = {{{200, 100, 50}, {20, 60, 180}}};
    constexpr Halves kGreys = {{{200, 200, 200}, {60, 60, 60}}};
    constexpr Halves kWhiteAndBlack = {{kWhite, {0, 0, 0}}};
    // The second colour is {20, 60, 180} at an opacity of 128/255 over white. For red, 255 - 235 x
    // 128/255 gives 137.
    constexpr Halves kClearAndHalfClear = {{kWhite, {137, 157, 217}}};
    const std::pair<std::string, Halves> images[] = {
        {"grey.jpg", kGreys},
        {"grey.png", kGreys},
        {"1-bit.png", kWhiteAndBlack},
        {"palette.png", kColours},
        {"palette.gif", kColours},
        {"cmyk.jpg", kColours},
        {"16-bit.png", kColours},
        {"16-bit.tif", kColours},
        {"16-bit-grey-big-endian.tif", kGreys},
        {"16-bit-cmyk.tif", kColours},
        {"clear.png", kClearAndHalfClear},
        {"clear.gif", kWhiteAndBlack},
        {"16-bit-clear.png", kClearAndHalfClear},
        {"16-bit-premultiplied.tif", kClearAndHalfClear},
    };
    for (const auto& [name, halves] : images) {
        SCOPED_TRACE(name);
        const std::string out = folder.File(name + ".jpg");
        ASSERT_EQ(Enlarge(InBuildFolder("..\\tests\\standin\\images\\" + name), out), 0u);
        const DecodedImage saved = DecodeImage(out);
        // The first pixel stands for the first half of the image and the last pixel for the
        // second. The tolerance of 4 allows for the loss in the JPEG output.
        for (size_t channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(saved.pixels[channel], halves[0][channel], 4);
            EXPECT_NEAR(saved.pixels[saved.pixels.size() - 3 + channel], halves[1][channel], 4);
        }
    }
}

TEST_F(StandIn, FailsWhenItCannotReadOrSave) {
    WriteBytes(folder.File("text.jpg"), "not a picture");
    EXPECT_NE(Enlarge(folder.File("text.jpg"), folder.File("out.jpg")), 0u);

    // At 32000 pixels wide the enlargement is refused on saving, whereas the first case already
    // fails on reading.
    picture = DrawTestCard(8000, 3);  // four times that is too wide for JPEG
    Export job(picture);
    SaveAndDecode(job, {folder.File("wide.bmp"), FileKind::Bmp});
    EXPECT_NE(Enlarge(folder.File("wide.bmp"), folder.File("out.jpg")), 0u);
    // Neither failure may leave an out.jpg behind, not even an empty one.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"text.jpg", "wide.bmp"}));
}

}  // namespace
