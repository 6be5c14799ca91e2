#pragma once

#include <windows.h>

#include <span>

class CWnd;

// One row of the table that routes a window's messages to its handlers:
//
//     MessageMap CExampleDlg::GetMessageMap() const {
//         static const MessageEntry kMap[] = {
//             OnMessage(WM_PAINT, &CExampleDlg::OnPaint),
//             OnControl(IDOK, BN_CLICKED, &CExampleDlg::OnSave),
//         };
//         return kMap;
//     }
//
// A handler replaces the default processing unless it calls CWnd::Default. The table cannot be
// constexpr: GCC 12 does not convert member pointers at compile time.
struct MessageEntry {
    // The control id under which a control finds the notifications that it sends itself.
    static constexpr int kReflected = -1;

    template <class Window>
    MessageEntry(UINT message, int controlId, int notification, void (Window::*handler)())
        : message(message),
          controlId(controlId),
          notification(notification),
          handler(static_cast<void (CWnd::*)()>(handler)) {}

    UINT message;
    int controlId;     // zero except for WM_COMMAND
    int notification;  // likewise
    void (CWnd::*handler)();
};

using MessageMap = std::span<const MessageEntry>;

template <class Window>
MessageEntry OnMessage(UINT message, void (Window::*handler)()) {
    return {message, 0, 0, handler};
}

template <class Window>
MessageEntry OnControl(int controlId, int notification, void (Window::*handler)()) {
    return {WM_COMMAND, controlId, notification, handler};
}

// In a control's own map: takes the notification before, and instead of, its parent.
template <class Window>
MessageEntry OnReflected(int notification, void (Window::*handler)()) {
    return {WM_COMMAND, MessageEntry::kReflected, notification, handler};
}
