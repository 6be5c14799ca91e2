#pragma once

#include <windows.h>

#include "platform/message_map.h"
#include "platform/window_ref.h"

// An object that handles the messages of its window, from SubclassWindow until the window is
// destroyed; then it has no window again. What a handler throws is reported and goes no further.
class CWnd : public WindowRef {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();  // destroys a window that still exists, without running its handlers

    static CWnd* FromHandle(HWND window);  // null for a window that has no object

    void SubclassWindow(HWND window);
    void DestroyWindow();

    // Sees a message of this window, or of one inside it, that a modal dialog's loop has taken
    // from the queue: the innermost window first. True means that the message is used up.
    virtual bool PreTranslateMessage(MSG& /*message*/) { return false; }

protected:
    virtual MessageMap GetMessageMap() const { return {}; }
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool OnCommand(int controlId, int notification);  // true when handled

    // For handlers: the first argument of the message in hand, and its default processing, whose
    // result becomes the message's.
    WPARAM CurrentWParam() const { return current->wParam; }
    void Default();

    void OnDestroy() { Default(); }

private:
    struct Delivery {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
    };

    static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept;
    bool Route(UINT message, WPARAM wParam, LPARAM lParam);
    bool RunHandler(UINT message, int controlId, int notification);
    HWND Unsubclass();

    WNDPROC originalProc = nullptr;
    Delivery* current = nullptr;  // the innermost of the deliveries under way
};
