/*
 * Checks the about box from two sides: by the pixels that it paints, and by the end code that each
 * way of closing it gives.
 */
#include "ui/dialogs/about_dlg.h"

#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "standin/dialog_driver.h"
#include "tests/support/ink.h"

using namespace standin;

namespace {

TEST(AboutDlg, ShowsThePictureTheVersionAndWithATableTheCopyright) {
    CString version;
    GetModuleVersionText(version);
    EXPECT_STREQ(version.GetString(), "Ver. 1.0.0");

    for (const int languageId : {LANG_ENGLISH, LANG_GERMAN}) {
        COvscaleAboutDlg about;
        about.languageId = languageId;
        ASSERT_TRUE(about.Create(IDD_ABOUT, nullptr));
        about.ShowWindow(SW_SHOW);
        // HasInk reads pixels back from the window, so the window must be shown and painted by
        // now.
        about.Repaint(about.GetClientRect());
        EXPECT_EQ(Width(about.GetClientRect()), 385);
        EXPECT_EQ(Height(about.GetClientRect()), 300);
        EXPECT_TRUE(HasInk(about, {0, 240, 385, 260}));
        EXPECT_TRUE(HasInk(about, {53, 140, 122, 153}));
        // This strip has ink in English only; in German it must keep the background colour.
        EXPECT_EQ(HasInk(about, {17, 280, 366, 297}), languageId == LANG_ENGLISH);
    }
}

TEST(AboutDlg, ClosesWithoutHavingButtons) {
    const struct {
        UINT message;
        WPARAM wParam;
        int endCode;
    } kWays[] = {
        {WM_KEYDOWN, VK_RETURN, IDOK},
        {WM_KEYDOWN, VK_ESCAPE, IDCANCEL},
        {WM_SYSCOMMAND, SC_CLOSE, IDCANCEL},
    };
    for (const auto& way : kWays) {
        COvscaleAboutDlg about;
        Drive([&] { EXPECT_EQ(about.DoModal(), way.endCode); },
              [&] {
                  HWND window = nullptr;
                  Perform([&] {
                      // GetFocus knows only the windows of the calling thread, so it is asked
                      // inside Perform. Posting, unlike sending, takes a key through the dialog's
                      // message loop, where Enter and Esc become commands.
                      window = GetFocus();
                      PostMessageA(window, way.message, way.wParam, 0);
                  });
                  ASSERT_NE(window, nullptr);
                  WaitUntil("the about box to close", [&] { return !IsWindow(window); });
              });
    }
}

}  // namespace
