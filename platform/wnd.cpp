#include "platform/wnd.h"

#include <utility>

#include "platform/exception.h"

namespace {

constexpr char kObjectProperty[] = "Ampliven.CWnd";

WNDPROC ExchangeProc(HWND window, WNDPROC proc) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

}  // namespace

CWnd::~CWnd() {
    if (handle) ::DestroyWindow(Unsubclass());
}

CWnd* CWnd::FromHandle(HWND window) {
    return window ? static_cast<CWnd*>(GetPropA(window, kObjectProperty)) : nullptr;
}

void CWnd::SubclassWindow(HWND window) {
    if (!SetPropA(window, kObjectProperty, this)) throw CException("A window cannot be used.");
    handle = window;
    originalProc = ExchangeProc(window, Receive);
}

HWND CWnd::Unsubclass() {
    ExchangeProc(handle, originalProc);
    RemovePropA(handle, kObjectProperty);
    return std::exchange(handle, nullptr);
}

void CWnd::DestroyWindow() {
    if (handle) ::DestroyWindow(handle);
}

LRESULT CALLBACK CWnd::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    CWnd& self = *FromHandle(window);
    if (message == WM_NCDESTROY) {
        return CallWindowProcA(self.originalProc, self.Unsubclass(), message, wParam, lParam);
    }

    Delivery delivery{message, wParam, lParam, 0};
    Delivery* const outer = std::exchange(self.current, &delivery);
    LRESULT result = 0;
    try {
        result = self.WindowProc(message, wParam, lParam);
    } catch (...) {
        // A report would uncover the window, whose painting would fail again, without end.
        if (message == WM_PAINT) {
            ValidateRect(window, nullptr);
        } else {
            ReportCurrentException(GetAncestor(window, GA_ROOT));
        }
    }
    self.current = outer;
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Route(message, wParam, lParam)) Default();
    return current->result;
}

void CWnd::Default() {
    current->result =
        CallWindowProcA(originalProc, handle, current->message, current->wParam, current->lParam);
}

bool CWnd::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND) return RunHandler(message, 0, 0);

    const int notification = HIWORD(wParam);
    CWnd* sender = FromHandle(reinterpret_cast<HWND>(lParam));
    if (sender && sender->RunHandler(WM_COMMAND, MessageEntry::kReflected, notification)) {
        return true;
    }
    return OnCommand(LOWORD(wParam), notification);
}

bool CWnd::OnCommand(int controlId, int notification) {
    return RunHandler(WM_COMMAND, controlId, notification);
}

bool CWnd::RunHandler(UINT message, int controlId, int notification) {
    for (const MessageEntry& entry : GetMessageMap()) {
        if (entry.message == message && entry.controlId == controlId &&
            entry.notification == notification) {
            (this->*entry.handler)();
            return true;
        }
    }
    return false;
}
