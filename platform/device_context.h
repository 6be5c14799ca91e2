#pragma once

#include <windows.h>

#include "platform/cstring.h"
#include "platform/window_ref.h"

// Drawing on a device context that somebody else owns.
class CDC {
public:
    // Puts the previous font, pen or bitmap back when it ends.
    class [[nodiscard]] Selection {
    public:
        Selection(HDC dc, HGDIOBJ object) : dc(dc), previous(SelectObject(dc, object)) {}
        ~Selection() { SelectObject(dc, previous); }
        Selection(const Selection&) = delete;
        Selection& operator=(const Selection&) = delete;

    private:
        HDC dc;
        HGDIOBJ previous;
    };

    explicit CDC(HDC dc) : dc(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    Selection Select(HGDIOBJ object) { return {dc, object}; }
    void SetBkMode(int mode) { ::SetBkMode(dc, mode); }
    void SetTextColor(COLORREF colour) { ::SetTextColor(dc, colour); }

    void DrawText(const CString& text, RECT rect, UINT format);
    void DrawWideText(const wchar_t* text, RECT rect, UINT format);
    void DrawLine(const RECT& ends);  // from the left top to the right bottom
    void DrawIcon(HICON icon, const RECT& rect);
    bool DrawBitmap(HBITMAP bitmap, const RECT& rect);  // unscaled, from the bitmap's origin

protected:
    HDC dc;
};

// The context of a WM_PAINT handler. Modes and colours are put back when it ends.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(const WindowRef& window);
    ~CPaintDC();

private:
    HWND window;
    PAINTSTRUCT paint{};
};
