// The file that a save writes is the file that was chosen, or none.

#include <windows.h>

#include <filesystem>

#include "tests/support/export/export_fixture.h"

namespace {

using namespace standin;
using Names = std::vector<std::string>;

class FileName : public ExportFixture {
protected:
    // Each path is refused, and leaves the file `match` alone; that can then be saved to.
    void ExpectRefused(const std::vector<std::wstring>& paths, const std::string& match) {
        // The contents serve as a marker: a path wrongly turned into `match` would overwrite them.
        WriteBytes(folder.File(match), "older");
        const int16_t result = Run([&](const Dialog& main) {
            for (const std::wstring& path : paths) {
                SCOPED_TRACE(&path - paths.data());
                main.Click(IDOK);
                const Dialog dialog = WaitForFileDialog();
                // The wide call hands the name over in Unicode, so characters outside the code
                // page reach the dialog unchanged.
                SendMessageW(dialog.Control(FileNameId(dialog)), WM_SETTEXT, 0,
                             reinterpret_cast<LPARAM>(path.c_str()));
                dialog.Click(IDOK);
                ASSERT_EQ(AwaitOutcome(main),
                          "Failed saving the file.\nError occurred while saving.");
                EXPECT_EQ(folder.Names(), Names{match});
                EXPECT_EQ(ReadBytes(folder.File(match)), "older");
            }
            EXPECT_EQ(Save(main, {folder.File(match), FileKind::Bmp}), "");
        });
        ASSERT_EQ(result, noErr);
        EXPECT_EQ(DecodeImage(folder.File(match)).width, 60u);
    }

    void SetUp() override {
        Store("FORMAT", 2);  // BMP, which has no options
        Store("OPENPS", 0);
    }

    const std::wstring wideFolder = std::filesystem::path(folder.Path());
};

TEST_F(FileName, OutsideTheCodePageIsNotTakenForItsNearestMatch) {
    std::wstring otherFolder = wideFolder;
    // Differs from the real folder in one letter whose nearest match is u, so the folder's part of
    // a path is tested as well as the name. The path has to contain a u for this.
    otherFolder[otherFolder.rfind(L'u')] = L'ū';
    std::filesystem::create_directory(otherFolder);
    ExpectRefused({wideFolder + L"Tōkyō.bmp", otherFolder + L"Tokyo.bmp", wideFolder + L"東京.bmp"},
                  "Tokyo.bmp");
    // Removing a directory works only when it is empty, so this also shows that nothing was
    // written there.
    EXPECT_TRUE(std::filesystem::remove(otherFolder));
}

TEST_F(FileName, OfTheGreatestLengthCanBeReplaced) {
    // Leaves the folder's path at about 253 characters. The name then gets two letters and ".jpg",
    // 253 + 6 = 259, the most that fits in MAX_PATH with the closing zero.
    const TempFolder deep(std::string(MAX_PATH - 7 - TempFolder("").Path().size(), 'd'));
    const std::string name = std::string(MAX_PATH - 5 - deep.Path().size(), 'a') + ".jpg";
    // In a folder this deep a name like ~amp1.tmp, with nine characters, would pass the limit.
    ASSERT_LT(name.size(), 8u);
    WriteBytes(deep.File(name), "older");
    // A file with a name short enough to fit here; the save may neither use it up nor leave
    // another beside it.
    WriteBytes(deep.File("1"), "theirs");
    Export job(picture);
    EXPECT_EQ(SaveAndDecode(job, {deep.File(name)}).width, 60u);
    EXPECT_EQ(deep.Names(), (Names{"1", name}));
    EXPECT_EQ(ReadBytes(deep.File("1")), "theirs");
}

using FileNameJapanese = FileName;

TEST_F(FileNameJapanese, OutsideTheCodePageOrOfTooManyBytesIsRefused) {
    const auto ofBytes = [this](size_t bytes) {
        constexpr size_t kPairs = 10;
        // Each あ takes two bytes in the Japanese code page, so a path has ten characters fewer
        // than bytes. With a folder of 40 characters and 260 bytes asked for, singles is 260 - 40
        // - 20 - 4 = 196 and the path has 250 characters: short enough in characters, too long in
        // bytes.
        const size_t singles = bytes - wideFolder.size() - 2 * kPairs - 4;
        return wideFolder + std::wstring(kPairs, L'あ') + std::wstring(singles, L'a') + L".bmp";
    };
    ExpectRefused({wideFolder + L"café.bmp", ofBytes(MAX_PATH), ofBytes(MAX_PATH + 5)}, "cafe.bmp");
}

}  // namespace
