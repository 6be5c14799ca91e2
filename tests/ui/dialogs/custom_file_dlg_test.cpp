/*
 * Takes the save dialog through one confirmed and one cancelled run, and checks the path, the file
 * type and the check box that it answers. RunIn points the dialog at a temporary folder, waits for
 * the check box and hands over to a callback.
 */
#include "ui/dialogs/custom_file_dlg.h"

#include <windows.h>

#include <dlgs.h>
#include <gtest/gtest.h>

#include <functional>

#include "resources/resource_ids.h"
#include "standin/dialog_driver.h"
#include "tests/support/temp_folder.h"

using namespace standin;

namespace {

constexpr int kFileTypeList = cmb1;

int RunIn(const TempFolder& folder, CCustomFileDlg& dialog,
          const std::function<void(const Dialog&)>& user) {
    dialog.initialFolder = folder.Path().c_str();
    int endCode = 0;
    Drive([&] { endCode = dialog.DoModal(); }, [&] { user(Dialog::WaitFor(IDC_OPEN_AFTER_SAVE)); });
    SetCurrentDirectoryA("\\");  // the dialog went into the folder, which is to be removed
    return endCode;
}

TEST(CustomFileDlgJapanese, AnswersThePathTheTypeAndTheCheckBox) {
    // In code page 932 the second byte of both 能 and 表 is 0x5C, the backslash, so code that looks
    // at single bytes would split the path there.
    const TempFolder folder("性能");
    const OvscaleString::CJapaneseTable table;
    CCustomFileDlg dialog("表");
    dialog.table = &table;
    // Counts from 1, while Select counts from 0: 3 opens on BMP, and item 1 is TIFF, which comes
    // back as 2.
    dialog.filterIndex = 3;
    const int endCode = RunIn(folder, dialog, [](const Dialog& shown) {
        EXPECT_EQ(shown.Text(IDC_OPEN_AFTER_SAVE), "保存後にPhotoshopで開く");
        EXPECT_EQ(shown.Text(kFileTypeList), "BMP (*.BMP;*.RLE;*.DIB)");
        EXPECT_TRUE(shown.IsChecked(IDC_OPEN_AFTER_SAVE));
        shown.Click(IDC_OPEN_AFTER_SAVE);
        shown.Select(kFileTypeList, 1);
        shown.Click(IDOK);
    });
    EXPECT_EQ(endCode, IDOK);
    EXPECT_STRCASEEQ(dialog.GetPathName().GetString(), folder.File("表.tif").c_str());
    EXPECT_EQ(dialog.filterIndex, 2);
    EXPECT_FALSE(dialog.openAfterSave);
}

TEST(CustomFileDlg, AsksBeforeReplacingAndCanBeCancelled) {
    const TempFolder folder;
    WriteBytes(folder.File("photo.JPG"), "old");
    CCustomFileDlg dialog("photo");
    dialog.openAfterSave = false;
    const int endCode = RunIn(folder, dialog, [](const Dialog& shown) {
        EXPECT_NE(shown.FocusedId(), IDC_OPEN_AFTER_SAVE);
        EXPECT_EQ(shown.Text(IDC_OPEN_AFTER_SAVE), "");
        EXPECT_FALSE(shown.IsChecked(IDC_OPEN_AFTER_SAVE));
        // With its extension the name meets the photo.JPG already there, so a question comes up.
        shown.Click(IDOK);
        AnswerMessageBox(IDNO);
        // Answering No leads back to the dialog, which is awaited anew.
        Dialog::WaitFor(IDC_OPEN_AFTER_SAVE).Click(IDCANCEL);
    });
    EXPECT_EQ(endCode, IDCANCEL);
}

}  // namespace
