/*
 * Works the compression dialog like a user and checks that its controls, its registry settings and
 * its result agree. The fixture deletes the settings key before and after each test. Run opens the
 * dialog and hands it to a callback, which types, clicks and checks; a dialog that the callback
 * leaves open ends as cancelled.
 */
#include "ui/dialogs/compress_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/system/registry.h"
#include "resources/resource_ids.h"
#include "standin/dialog_driver.h"

using namespace standin;

namespace {

class CompressDlg : public testing::Test {
protected:
    static constexpr char kSettingsPath[] = "Software\\ORVELD\\Ampliven\\SCALER";

    CompressDlg() { RegDeleteKeyA(HKEY_CURRENT_USER, kSettingsPath); }
    ~CompressDlg() override { RegDeleteKeyA(HKEY_CURRENT_USER, kSettingsPath); }

    static UniqueKey Settings() { return OpenKey(HKEY_CURRENT_USER, kSettingsPath, KeyUse::Save); }
    static int32_t Stored(const char* name) { return ReadSetting(Settings().get(), name, -1); }

    // Waiting for the slider serves both kinds, as the TIFF options hide it but keep the control.
    static int Run(CCompressDlg& dialog, const std::function<void(const Dialog&)>& user) {
        int endCode = 0;
        Drive([&] { endCode = dialog.DoModal(); },
              [&] { user(Dialog::WaitFor(IDC_QUALITY_SLIDER)); });
        return endCode;
    }

    // The field, the slider and the preset.
    static std::string Quality(const Dialog& shown) {
        return shown.Text(IDC_QUALITY_EDIT) + "/" +
               std::to_string(CSliderCtrl(shown.Control(IDC_QUALITY_SLIDER)).GetPos()) + "/" +
               shown.Text(IDC_QUALITY_PRESET);
    }

    OvscaleString::CEnglishTable english;
    CCompressDlg jpeg{CompressionKind::Jpeg, &english, nullptr};
    CCompressDlg tiff{CompressionKind::Tiff, &english, nullptr};
};

TEST_F(CompressDlg, TheFieldTheSliderAndThePresetsFollowEachOther) {
    const int endCode = Run(jpeg, [](const Dialog& shown) {
        EXPECT_EQ(shown.Title(), "JPEG Options");
        EXPECT_FALSE(IsWindowVisible(shown.Control(IDC_TIFF_LZW)));
        EXPECT_EQ(Quality(shown), "50/50/Medium");
        // The default is in the registry while the dialog is still open.
        EXPECT_EQ(Stored("COMPRESSION"), 50);

        // Each row sets a text and then types at its end. 007 turns into 7, so the 5 makes 75.
        // 4294967297 is 2^32 + 1 and must give 100, not the 1 that 32 bits would leave. The
        // presets change between 20 and 21. All rows share one dialog: the last empties the field,
        // and the slider and the preset keep the 21 of the row before.
        const struct {
            const char *pasted, *typed, *quality;
        } kEdits[] = {
            {"", "150", "100/100/Maximum (least compression)"},
            {"", "00", "0/0/Lowest (most compression)"},
            {"007", "5", "75/75/High"},
            {"-3", "", "0/0/Lowest (most compression)"},
            {"4294967297", "", "100/100/Maximum (least compression)"},
            {"20", "", "20/20/Lowest (most compression)"},
            {"21", "", "21/21/Low"},
            {"", "", "/21/Low"},
        };
        for (const auto& edit : kEdits) {
            shown.SetText(IDC_QUALITY_EDIT, edit.pasted);
            shown.Type(IDC_QUALITY_EDIT, edit.typed);
            EXPECT_EQ(Quality(shown), edit.quality);
        }

        // The index counts from 0. High sets 70, though it also covers the 75 above.
        shown.Select(IDC_QUALITY_PRESET, 3);
        EXPECT_EQ(Quality(shown), "70/70/High");
        shown.Press(IDC_QUALITY_SLIDER, VK_END);
        shown.Press(IDC_QUALITY_SLIDER, VK_LEFT);
        EXPECT_EQ(Quality(shown), "99/99/Maximum (least compression)");
        // An empty field changes nothing, so OK answers the 99 from the slider.
        shown.SetText(IDC_QUALITY_EDIT, "");
        shown.Click(IDOK);
    });
    EXPECT_EQ(endCode, IDOK);
    EXPECT_EQ(jpeg.value, 99);
}

TEST_F(CompressDlg, StartsFromTheStoredChoiceAndStoresOnCancelToo) {
    WriteRegistryDword(Settings().get(), "COMPRESSION", 500);
    // The 7 counts as LZW, and is stored as 1 by the end of the test.
    WriteRegistryDword(Settings().get(), "COMPRESMETHOD", 7);

    const int endCode = Run(jpeg, [](const Dialog& shown) {
        EXPECT_EQ(Quality(shown), "100/100/Medium");
        shown.SetText(IDC_QUALITY_EDIT, "80");
        shown.Click(IDCANCEL);
    });
    EXPECT_EQ(endCode, IDCANCEL);
    Run(tiff, [](const Dialog& shown) {
        EXPECT_TRUE(shown.IsChecked(IDC_TIFF_LZW));
        EXPECT_FALSE(shown.IsChecked(IDC_TIFF_NONE));
        EXPECT_FALSE(IsWindowVisible(shown.Control(IDC_QUALITY_SLIDER)));
    });
    EXPECT_EQ(Stored("COMPRESSION"), 80);
    EXPECT_EQ(Stored("COMPRESMETHOD"), 1);
}

TEST_F(CompressDlg, RefusesAnAreaThatTheChosenTiffCannotHold) {
    // The limit is on the area: 37000 * 37000 = 1,369,000,000 pixels pass without compression and
    // 37,000 more do not, while LZW takes 120000 * 120000 = 14,400,000,000. 65536 * 65536 is 2^32,
    // which 32 bits would turn into 0 and let through.
    const struct {
        int width, height, button;
        bool accepted;
    } kCases[] = {
        {37000, 37000, IDC_TIFF_NONE, true},   {37000, 37001, IDC_TIFF_NONE, false},
        {65536, 65536, IDC_TIFF_NONE, false},  {120000, 120000, IDC_TIFF_LZW, true},
        {120001, 120000, IDC_TIFF_LZW, false},
    };
    for (const auto& test : kCases) {
        tiff.targetWidth = test.width;
        tiff.targetHeight = test.height;
        const int endCode = Run(tiff, [&](const Dialog& shown) {
            shown.Click(test.button);
            shown.Click(IDOK);
            if (test.accepted) return;
            // A refusal leaves the dialog open with its choice intact, hence the IDCANCEL expected
            // below.
            EXPECT_TRUE(AnswerMessageBox().starts_with("The size is over the maximum"));
            EXPECT_TRUE(shown.IsChecked(test.button));
        });
        EXPECT_EQ(endCode, test.accepted ? IDOK : IDCANCEL) << test.width << " x " << test.height;
        EXPECT_EQ(tiff.value, test.button == IDC_TIFF_LZW);
    }
}

using CompressDlgJapanese = CompressDlg;

TEST_F(CompressDlgJapanese, TakesItsTextsFromTheTableOrDoesWithout) {
    const OvscaleString::CJapaneseTable japanese;
    CCompressDlg translated(CompressionKind::Jpeg, &japanese, nullptr);
    Run(translated, [](const Dialog& shown) {
        EXPECT_EQ(shown.Title(), "JPEG オプション");
        EXPECT_EQ(shown.Text(IDC_QUALITY_PRESET), "中");
        EXPECT_EQ(shown.Text(IDCANCEL), "キャンセル");
    });

    // Without a table the dialog falls back on texts of its own, and its message differs from the
    // table's.
    CCompressDlg plain(CompressionKind::Tiff, nullptr, nullptr);
    // 1,600,000,000 pixels are too many without compression but not for LZW, so the message also
    // shows that LZW is not the default.
    plain.targetWidth = plain.targetHeight = 40000;
    Run(plain, [](const Dialog& shown) {
        EXPECT_EQ(shown.Title(), "TIFF Options");
        shown.Click(IDOK);
        EXPECT_EQ(AnswerMessageBox(), "The set image size is over the limit.\n");
    });
}

}  // namespace
