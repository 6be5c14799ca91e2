#pragma once

#include <windows.h>

#include "platform/cstring.h"
#include "platform/geometry.h"

// What can be done to any window; a plain value that owns nothing. Without a window every
// operation does nothing and answers zero or empty, so a missing control needs no test.
class WindowRef {
public:
    WindowRef() = default;
    explicit WindowRef(HWND handle) : handle(handle) {}

    HWND Handle() const { return handle; }
    bool Exists() const { return handle != nullptr; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // A child by its id, as one of the classes of controls.h if wanted.
    template <class Control = WindowRef>
    Control GetDlgItem(int id) const {
        return Control(handle ? ::GetDlgItem(handle, id) : nullptr);
    }

    CString GetWindowText() const;
    void SetWindowText(const CString& text) const;
    HFONT GetFont() const;
    void SetFont(HFONT font, bool redraw = false) const;

    bool IsWindowVisible() const { return ::IsWindowVisible(handle); }
    void ShowWindow(int command) const { ::ShowWindow(handle, command); }
    void EnableWindow(bool enable) const { ::EnableWindow(handle, enable); }
    void SetFocus() const;

    RECT GetClientRect() const;
    RECT GetWindowRect() const;  // in screen coordinates

    // None of these changes the z-order or the activation.
    void Place(const RECT& rect) const;  // in the parent's client coordinates
    void Place(const RECT& rect, HFONT font, bool redraw = false) const;
    void Resize(int width, int height) const;
    void ResizeClient(int width, int height) const;
    void CenterWindow() const;  // over the owner if that can be seen, and within the work area

    // Both erase the background; Invalidate paints later, Repaint before it returns.
    void Invalidate(const RECT& rect) const;
    void Repaint(const RECT& rect) const;

    // Shows a message box with an empty caption, owned by this window. Answers the button.
    int ShowMessageBox(const CString& text, UINT type) const;

protected:
    HWND handle = nullptr;
};
