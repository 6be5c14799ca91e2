/*
 * Runs the main dialog twice to see that chosen list entries come back, then floods the stored
 * values with unusable data, then makes the dialog's set-up fail. The table of lists feeds the
 * first two tests. The last one relies on the replaced operator new at the end, which it steers
 * through a flag.
 */
#include <windows.h>

#include <shlwapi.h>

#include "tests/support/export/export_fixture.h"
#include "ui/main/main_dlg.h"

namespace {

using namespace standin;
using Settings = ExportFixture;

// In each row the chosen entry differs from the one a first run shows, so a setting that was lost
// cannot pass by luck.
constexpr struct {
    const char* name;
    int listId;
    int first;
    int chosen;
} kLists[] = {
    {"SRCWUNIT", IDC_SOURCE_WIDTH_UNIT, 0, 5},
    {"SRCHUNIT", IDC_SOURCE_HEIGHT_UNIT, 0, 2},
    {"SRCRESUNIT", IDC_SOURCE_RESOLUTION_UNIT, 0, 1},
    {"DSTWUNIT", IDC_WIDTH_UNIT, 0, 1},
    {"DSTHUNIT", IDC_HEIGHT_UNIT, 0, 6},
    {"DSTRESUNIT", IDC_RESOLUTION_UNIT, 0, 1},
    {"EDGEBOOST", IDC_EDGE_LEVEL, 2, 4},
    {"NOISERED", IDC_NOISE_LEVEL, 2, 0},
    {"PAPERLIST", IDC_PAPER_LIST, 13, 24},
};

TEST_F(Settings, AreCarriedIntoTheNextExport) {
    Run([&](const Dialog& main) {
        for (const auto& list : kLists) {
            // The paper list is disabled until the paper size button is clicked.
            if (!main.IsEnabled(list.listId)) main.Click(IDC_PAPER_SIZE);
            EXPECT_EQ(main.Selection(list.listId), list.first) << list.name;
            main.Select(list.listId, list.chosen);
        }
        // These three are kept even though the save goes no further.
        main.Click(IDOK);
        ChooseFile({folder.File("first.tif"), FileKind::Tiff});
        Dialog::WaitFor(IDC_TIFF_LZW).Click(IDCANCEL);
    });

    Run([&](const Dialog& main) {
        for (const auto& list : kLists) {
            EXPECT_EQ(main.Selection(list.listId), list.chosen) << list.name;
            EXPECT_EQ(Stored(list.name), static_cast<DWORD>(list.chosen)) << list.name;
        }
        // The restored width unit shows a percentage, so 100.0 means the picture opens unscaled
        // although a paper was selected in the last run.
        EXPECT_EQ(main.Text(IDC_WIDTH), "100.0");

        main.Click(IDOK);
        const Dialog file = WaitForFileDialog();
        EXPECT_FALSE(file.IsChecked(IDC_OPEN_AFTER_SAVE));
        file.Click(IDOK);
        ChooseOptions(FileKind::Tiff);
        EXPECT_EQ(AwaitOutcome(main), "");
    });
    // An assertion, because the next line indexes the first name.
    ASSERT_EQ(folder.Names().size(), 1u);
    EXPECT_STRCASEEQ(folder.Names()[0].c_str(), "Test card.tif");
}

TEST_F(Settings, OfTheWrongTypeSizeOrRangeDoNotGetInTheWay) {
    // One value has the right type; the others are four bytes typed as a string, a single byte,
    // and 1000 characters.
    const std::pair<DWORD, std::string> values[] = {
        {REG_DWORD, "\xFF\xFF\xFF\x7F"},
        {REG_SZ, "\xF0\xFF\xFF\xFF"},
        {REG_BINARY, "c"},
        {REG_SZ, std::string(1000, 'x')},
    };
    std::vector<const char*> names = {"OPENPS", "FORMAT", "SavePath", "COMPRESSION"};
    for (const auto& list : kLists) {
        names.push_back(list.name);
    }
    for (const auto& [type, bytes] : values) {
        SCOPED_TRACE(bytes.substr(0, 4));
        for (const char* name : names) {
            // The size leaves out the terminator, so the strings are handed over without one.
            SHSetValueA(HKEY_CURRENT_USER, kSettingsKey, name, type, bytes.data(), bytes.size());
        }
        Export job(picture);
        const DecodedImage saved =
            SaveAndDecode(job, {folder.File("out.jpg")}, [](const Dialog& main) {
                Enter(main, IDC_WIDTH, "120");
                Enter(main, IDC_RESOLUTION, "72");
                main.Click(IDC_PAPER_SIZE);
            });
        // The paper button is clicked last and refits the image, so the typed 120 is not the width
        // to expect.
        EXPECT_GE(saved.width, 60u);
    }
}

bool refuseSizeModel = false;

// The stored 7 must survive: a dialog that failed half-way must not write its unfilled lists back.
TEST_F(Settings, SurviveADialogThatCouldNotBeSetUp) {
    Store("PAPERLIST", 7);
    COvScaleMainDlg dialog;
    refuseSizeModel = true;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    refuseSizeModel = false;
    EXPECT_EQ(Stored("PAPERLIST"), 7u);
}

}  // namespace

// Replaces the allocator of the whole program. While the flag is set, a request of exactly the
// model's size fails; others go to malloc.
[[gnu::noinline]] void* operator new(size_t size) {
    void* block =
        refuseSizeModel && size == sizeof(Ovscale::SizeModel) ? nullptr : std::malloc(size);
    return block ? block : throw std::bad_alloc();
}

// Blocks come from malloc above, so both forms of delete must use free.
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
