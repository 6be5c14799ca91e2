#pragma once

#include <windows.h>

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

constexpr RECT RectAt(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}
