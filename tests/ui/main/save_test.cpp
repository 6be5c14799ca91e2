/*
 * Runs whole exports through their dialogs and checks the files, messages and results that come
 * out. A test prepares the picture and the stored settings, then hands Run or SaveAndDecode a
 * function that works the dialogs as a user would. To act in the middle of a save, it sets the
 * job's beforeRow, which is called as source rows are read.
 */
#include <windows.h>

#include "tests/support/export/export_fixture.h"
#include "tests/support/images/test_images.h"

namespace {

using namespace standin;
using Names = std::vector<std::string>;

class Saving : public ExportFixture {
protected:
    static void SetSize(const Dialog& main, const char* width, const char* height) {
        // While the proportions are kept, entering the height would change the width again. The
        // click toggles, hence the check.
        if (main.IsChecked(IDC_CONSTRAIN)) main.Click(IDC_CONSTRAIN);
        Enter(main, IDC_WIDTH, width);
        Enter(main, IDC_HEIGHT, height);
    }
};

TEST_F(Saving, WritesEachFormatWithItsSizeResolutionAndProfile) {
    // The profile is longer than the 65535 bytes that a JPEG segment's 16-bit length can express,
    // so it has to be spread over several segments.
    picture = {"rings", 64, 48, 300, DrawRings({64, 48}).bytes, std::string(70000, 'p')};
    const std::vector<uint8_t> profile(picture.profile.begin(), picture.profile.end());
    using Format = DecodedImage::Format;
    const struct {
        FileKind kind;
        Format format;
        uint16_t tiffCompression;
    } files[] = {{FileKind::Jpeg, Format::Jpeg, 0},
                 {FileKind::Tiff, Format::Tiff, 1},
                 {FileKind::TiffLzw, Format::Tiff, 5},
                 {FileKind::Bmp, Format::Bmp, 0}};

    // One name for all: the file type decides the format, and each file replaces the one before.
    for (const auto& file : files) {
        SCOPED_TRACE(static_cast<int>(file.kind));
        Export job(picture);
        const DecodedImage saved =
            SaveAndDecode(job, {folder.File("out.jpg"), file.kind}, [](const Dialog& main) {
                SetSize(main, "230", "170");
                main.Select(IDC_NOISE_LEVEL, 1);
                main.Select(IDC_EDGE_LEVEL, 3);
            });
        EXPECT_EQ(saved.format, file.format);
        EXPECT_EQ(saved.tiffCompression, file.tiffCompression);
        EXPECT_EQ(std::pair(saved.width, saved.height), std::pair(230u, 170u));
        // Not compared exactly, because BMP stores whole pixels per metre: 300 per inch becomes
        // 11811.
        EXPECT_NEAR(saved.resolutionX, 300, 0.02);
        EXPECT_NEAR(saved.resolutionY, 300, 0.02);
        EXPECT_EQ(saved.profile == profile, file.format != Format::Bmp);
        // The engine's known answer for this picture, size and pair of levels.
        EXPECT_EQ(Crc32(saved.pixels) == 0x4b193fff, file.format != Format::Jpeg);
        // The host's block with the profile has to be unlocked as often as it was locked.
        EXPECT_EQ(blocks.at(job.record.iCCprofileData)->locks, 0);
        EXPECT_EQ(folder.Names(), Names{"out.jpg"});
    }
}

TEST_F(Saving, UsesTheChosenQuality) {
    const auto sizeAt = [this](DWORD quality) {
        Store("COMPRESSION", quality);
        Export job(picture);
        SaveAndDecode(job, {folder.File("out.jpg")});
        return ReadBytes(folder.File("out.jpg")).size();
    };
    EXPECT_GT(sizeAt(95), sizeAt(10) * 2);
}

TEST_F(Saving, FitsThePaper) {
    Export job(picture);
    const DecodedImage saved = SaveAndDecode(job, {folder.File("a4.jpg")}, [](const Dialog& main) {
        Enter(main, IDC_RESOLUTION, "100");
        main.Click(IDC_PAPER_SIZE);
    });
    // The long side of A4 is 297 mm, 1169 pixels at 100 per inch. The picture is 60 x 40, so the
    // height is 1169 x 40 / 60 = 779, which fits within the short side.
    EXPECT_EQ(std::pair(saved.width, saved.height), std::pair(1169u, 779u));
    EXPECT_EQ(saved.resolutionX, 100);
}

TEST_F(Saving, StartsWithEnterInAFieldAndOpensTheFileInTheHost) {
    const std::string path = folder.File("big one.bmp");
    Run([&](const Dialog& main) {
        main.Focus(IDC_HEIGHT);
        main.SetText(IDC_HEIGHT, "80");
        // The field still has the focus, so the height just typed has to be taken over before the
        // save starts. 80 is twice the source's 40 rows, which makes the width 120.
        main.Press(IDC_HEIGHT, VK_RETURN);
        ChooseFile({path, FileKind::Bmp, true});
        EXPECT_EQ(AwaitOutcome(main), "");
    });
    EXPECT_EQ(DecodeImage(path).width, 120u);
    // The host is started as a process of its own, so its answer is awaited for up to 20 seconds.
    // The space in the name shows that the path arrives as one argument.
    for (int tries = 0; tries < 1000 && ReadBytes(path + ".opened").empty(); ++tries) {
        Sleep(20);
    }
    EXPECT_EQ(ReadBytes(path + ".opened"), "yes");
}

TEST_F(Saving, IsNotStartedAgainByASecondPress) {
    const int16_t result = Run([&](const Dialog& main) {
        main.Click(IDOK);
        HWND first = WaitForFileDialog().Window();
        Perform([&] { SendMessageA(main.Window(), WM_COMMAND, IDOK, 0); });
        // Finding the same window shows that the second press opened no other file dialog.
        ASSERT_EQ(WaitForFileDialog().Window(), first);
        ChooseFile({folder.File("out.bmp"), FileKind::Bmp});
        EXPECT_EQ(AwaitOutcome(main), "");
    });
    EXPECT_EQ(result, noErr);
}

TEST_F(Saving, OffersTheDocumentsNameByItsLength) {
    Export job(picture);
    job.record.filename.characters.fill('x');
    // 0x78 is another x. With no zero byte after the name, its length alone can tell where it
    // ends.
    job.record.unused1080 = 0x7878;
    Run(job, [&](const Dialog& main) {
        job.record.filename.length = 3;
        EXPECT_EQ(OfferedName(main), "xxx");
        job.record.filename.length = 255;
        EXPECT_EQ(OfferedName(main), std::string(255, 'x'));
        EXPECT_EQ(Save(main, {folder.File("out.jpg")}), "");
    });
}

TEST_F(Saving, RefusesWhatTheFormatCannotHold) {
    const std::string path = folder.File("out.tif");
    Run([&](const Dialog& main) {
        // One pixel over the limit in one direction is enough to be refused.
        SetSize(main, "120000", "120001");
        EXPECT_TRUE(Save(main, {path}).ends_with("120000 pixels x 120000 pixels or smaller."));

        SetSize(main, "3", "30001");
        for (const FileKind kind : {FileKind::Jpeg, FileKind::Bmp}) {
            EXPECT_TRUE(Save(main, {path, kind}).ends_with("of 30000 pixels"));
        }

        // 37000 x 37000 pixels at three bytes each are 4,107,000,000 bytes, close to 2^32, and how
        // well LZW will pack them is not known beforehand. Cancel declines the save and leads back
        // to the dialog.
        SetSize(main, "37000", "37000");
        StartSave(main, {path, FileKind::TiffLzw});
        EXPECT_TRUE(AnswerMessageBox(IDCANCEL).starts_with("The file size may exceed 4GB."));
        SetSize(WaitForMainDialog(), "3", "30001");
        EXPECT_EQ(folder.Names(), Names{});
        // The same size that JPEG and BMP have just refused.
        EXPECT_EQ(Save(main, {path, FileKind::Tiff}), "");
    });
    EXPECT_EQ(DecodeImage(path).height, 30001u);
}

TEST_F(Saving, ChecksTheDestinationOnceTheOptionsAreChosen) {
    std::string path = folder.File("out.jpg");
    // Runs `meanwhile` between the choice of the file and that of the options. The path is
    // captured by reference, because the second case changes it.
    const auto messageAfter = [&](const std::function<void()>& meanwhile) {
        const Dialog main = WaitForMainDialog();
        main.Click(IDOK);
        ChooseFile({path});
        // This control belongs to the options, so its appearance means that the file dialog is
        // done with.
        Dialog::WaitFor(IDC_TIFF_LZW);
        meanwhile();
        ChooseOptions(FileKind::Jpeg);
        return AwaitOutcome(main);
    };
    Run([&](const Dialog&) {
        // The file did not exist when its name was chosen, so nobody has agreed to replace it.
        EXPECT_EQ(messageAfter([&] { WriteBytes(path, "theirs"); }),
                  "Failed saving the file.\nSame filename already exists in the destination.");
        EXPECT_EQ(ReadBytes(path), "theirs");

        const std::string doomed = folder.File("doomed");
        CreateDirectoryA(doomed.c_str(), nullptr);
        path = doomed + "\\out.jpg";
        EXPECT_EQ(messageAfter([&] {
                      // Windows does not remove a folder that is a process's current directory.
                      SetCurrentDirectoryA("C:\\");  // the file dialog has moved there
                      EXPECT_TRUE(RemoveDirectoryA(doomed.c_str()));
                  }),
                  "Failed saving the file.\nYou do not have the access rights to the destination "
                  "folder.");
    });
}

TEST_F(Saving, GoesOnWhenTheStopIsDeclinedAndIgnoresTheHiddenDialog) {
    Export job(picture);
    HWND hidden = nullptr;
    job.beforeRow = [&](int row) {
        // The key goes down at one row and up at the next, which together press the progress
        // dialog's focused button while the save is running.
        if (row == 5) PostMessageA(GetFocus(), WM_KEYDOWN, VK_SPACE, 0);
        if (row == 6) PostMessageA(GetFocus(), WM_KEYUP, VK_SPACE, 0);
        if (row == 9) {
            EXPECT_FALSE(IsWindowVisible(hidden));
            // The main dialog is hidden during a save. Closing it or pressing OK has to have no
            // effect, or the save could not end as it does below.
            SendMessageA(hidden, WM_SYSCOMMAND, SC_CLOSE, 0);
            SendMessageA(hidden, WM_COMMAND, IDOK, 0);
        }
        return noErr;
    };
    const int16_t result = Run(job, [&](const Dialog& main) {
        hidden = main.Window();
        StartSave(main, {folder.File("out.jpg")});
        // Cancel answers the question with no, so the save runs on to its last row.
        EXPECT_EQ(AnswerMessageBox(IDCANCEL),
                  "Do you really want to stop?\nYou can't undo this operation.");
        EXPECT_EQ(AwaitOutcome(main), "");
    });
    EXPECT_EQ(result, noErr);
    EXPECT_EQ(DecodeImage(folder.File("out.jpg")).height, 40u);
}

}  // namespace
