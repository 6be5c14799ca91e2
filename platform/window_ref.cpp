#include "platform/window_ref.h"

#include <algorithm>
#include <string>

namespace {

constexpr UINT kQuietly = SWP_NOZORDER | SWP_NOACTIVATE;

RECT WorkAreaAround(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// Where a span starts that is centred between two points. One that is too long for the limits
// keeps its start, and with it the caption, in sight.
int CentredStart(int length, int from, int to, int lowLimit, int highLimit) {
    return std::max(lowLimit, std::min((from + to - length) / 2, highLimit - length));
}

}  // namespace

LRESULT WindowRef::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return handle ? SendMessageA(handle, message, wParam, lParam) : 0;
}

CString WindowRef::GetWindowText() const {
    std::string text(GetWindowTextLengthA(handle) + 1, '\0');
    ::GetWindowTextA(handle, text.data(), static_cast<int>(text.size()));
    return text.c_str();
}

void WindowRef::SetWindowText(const CString& text) const {
    if (handle) ::SetWindowTextA(handle, text.GetString());
}

HFONT WindowRef::GetFont() const {
    return reinterpret_cast<HFONT>(Send(WM_GETFONT));
}

void WindowRef::SetFont(HFONT font, bool redraw) const {
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

void WindowRef::SetFocus() const {
    if (handle) ::SetFocus(handle);
}

RECT WindowRef::GetClientRect() const {
    RECT rect{};
    ::GetClientRect(handle, &rect);
    return rect;
}

RECT WindowRef::GetWindowRect() const {
    RECT rect{};
    ::GetWindowRect(handle, &rect);
    return rect;
}

void WindowRef::Place(const RECT& rect) const {
    SetWindowPos(handle, nullptr, rect.left, rect.top, Width(rect), Height(rect), kQuietly);
}

void WindowRef::Place(const RECT& rect, HFONT font, bool redraw) const {
    Place(rect);
    SetFont(font, redraw);
}

void WindowRef::Resize(int width, int height) const {
    SetWindowPos(handle, nullptr, 0, 0, width, height, kQuietly | SWP_NOMOVE);
}

void WindowRef::ResizeClient(int width, int height) const {
    const RECT outer = GetWindowRect();
    const RECT client = GetClientRect();
    Resize(width + Width(outer) - Width(client), height + Height(outer) - Height(client));
}

void WindowRef::CenterWindow() const {
    const WindowRef owner(GetWindow(handle, GW_OWNER));
    const RECT area = WorkAreaAround(owner.Exists() ? owner.handle : handle);
    const RECT over =
        owner.IsWindowVisible() && !IsIconic(owner.handle) ? owner.GetWindowRect() : area;
    const RECT own = GetWindowRect();
    Place(RectAt(CentredStart(Width(own), over.left, over.right, area.left, area.right),
                 CentredStart(Height(own), over.top, over.bottom, area.top, area.bottom),
                 Width(own), Height(own)));
}

void WindowRef::Invalidate(const RECT& rect) const {
    if (handle) InvalidateRect(handle, &rect, TRUE);
}

void WindowRef::Repaint(const RECT& rect) const {
    if (handle) RedrawWindow(handle, &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int WindowRef::ShowMessageBox(const CString& text, UINT type) const {
    return MessageBoxA(handle, text.GetString(), "", type);
}
