#include <windows.h>

#include "tests/support/export/export_fixture.h"

namespace {

using namespace standin;

class StandIn : public ExportFixture {
protected:
    // Has the built program save an enlargement of `image`, and answers its exit code.
    DWORD Enlarge(const std::string& image, const std::string& saveAs) {
        std::string command = InBuildFolder("windows\\standin\\standin.exe");
        command = '"' + command + "\" --save \"" + saveAs + "\" \"" + image + '"';
        STARTUPINFOA start{};
        start.cb = sizeof start;
        PROCESS_INFORMATION started{};
        EXPECT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &start, &started));
        const UniqueHandle process(started.hProcess);
        const UniqueHandle thread(started.hThread);
        WaitForSingleObject(process.get(), INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.get(), &code);
        return code;
    }
};

TEST_F(StandIn, EnlargesAFileAndKeepsItsResolutionAndProfile) {
    picture.resolution = 150;
    picture.profile = std::string(70000, 'p');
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
        EXPECT_TRUE(enlarged.profile == source.profile);
    }
}

TEST_F(StandIn, FailsWhenItCannotReadOrSave) {
    WriteBytes(folder.File("text.jpg"), "not a picture");
    EXPECT_NE(Enlarge(folder.File("text.jpg"), folder.File("out.jpg")), 0u);

    picture = DrawTestCard(8000, 3);  // four times that is too wide for JPEG
    Export job(picture);
    SaveAndDecode(job, {folder.File("wide.bmp"), FileKind::Bmp});
    EXPECT_NE(Enlarge(folder.File("wide.bmp"), folder.File("out.jpg")), 0u);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"text.jpg", "wide.bmp"}));
}

}  // namespace
