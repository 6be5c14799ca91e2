#include "host/system/dialog_font.h"

#include "platform/window_ref.h"

namespace {

BYTE CharacterSetFor(HWND window) {
    HDC dc = GetDC(window);
    if (!dc) return DEFAULT_CHARSET;
    const bool thai = GetTextCharset(dc) == THAI_CHARSET;
    ReleaseDC(window, dc);
    return thai ? ANSI_CHARSET : DEFAULT_CHARSET;
}

}  // namespace

const char* DialogFontFace(int32_t languageId) {
    return languageId == LANG_JAPANESE ? "ＭＳ Ｐ ゴシック" : "";
}

UniqueFont CreateDialogFont(int pixelHeight, HWND window, const char* face) {
    LOGFONTA description{};
    description.lfHeight = -pixelHeight;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = CharacterSetFor(window);
    lstrcpynA(description.lfFaceName, face, LF_FACESIZE);

    UniqueFont font(CreateFontIndirectA(&description));
    if (font) WindowRef(window).SetFont(font.get());
    return font;
}
