#pragma once

#include <windows.h>

#include "platform/window_ref.h"

// Whether a line of text is on the screen in a part of a window whose background has the colour
// of its top left corner.
inline bool HasInk(const WindowRef& window, const RECT& line) {
    constexpr int kThroughTheLetters = 7;
    HDC dc = GetDC(window.Handle());
    const COLORREF background = GetPixel(dc, 0, 0);
    bool found = false;
    for (int x = line.left; x < line.right && !found; ++x) {
        found = GetPixel(dc, x, line.top + kThroughTheLetters) != background;
    }
    ReleaseDC(window.Handle(), dc);
    return found;
}
