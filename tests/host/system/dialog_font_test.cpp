/*
 * Checks that a dialog font has the face of its language and the requested height, and is handed
 * to the window it is made for.
 */
#include "host/system/dialog_font.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogFontJapanese, HasTheLanguagesFaceAndBecomesTheWindowsFont) {
    const UniqueWindow window(
        CreateWindowA("STATIC", "", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
    const UniqueFont font = CreateDialogFont(12, window.get(), DialogFontFace(LANG_JAPANESE));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(window.get(), WM_GETFONT, 0, 0)), font.get());

    LOGFONTW made{};
    GetObjectW(font.get(), sizeof made, &made);
    // A negative height in a LOGFONT means the height of the characters, not of the whole cell.
    EXPECT_EQ(made.lfHeight, -12);
    EXPECT_STREQ(made.lfFaceName, L"ＭＳ Ｐ ゴシック");

    // The temporary font lives until the end of this statement, so its handle is still valid
    // inside the call.
    GetObjectW(CreateDialogFont(11, nullptr, DialogFontFace(LANG_GERMAN)).get(), sizeof made,
               &made);
    EXPECT_STREQ(made.lfFaceName, L"");
}

}  // namespace
