#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Works the dialogs of this process as a user would, from a second thread, by control id.
namespace standin {

// Runs `program`, which shows dialogs, on the calling thread while `user` works them from another.
// Whatever is still open when `user` ends is cancelled, so that `program` always returns; what
// `user` threw is then thrown again. Everything below is for `user` to call.
void Drive(const std::function<void()>& program, const std::function<void()>& user);

// Has the program's thread run `action`. Returns when the action is done or has opened a dialog.
void Perform(std::function<void()> action);

// Waits until `condition` holds. Throws, naming `what`, when that takes unreasonably long.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

// A dialog on the screen. An action returns when the dialog has dealt with it or has opened
// another dialog in response. A missing control, or acting on a disabled one, throws.
class Dialog {
public:
    explicit Dialog(HWND window) : window(window) {}

    // The visible, enabled dialog that has this control, or null.
    static HWND Find(int controlId);
    static Dialog WaitFor(int controlId);

    HWND Window() const { return window; }
    HWND Control(int id) const;

    std::string Title() const;
    std::string Text(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    int Selection(int listId) const;
    int FocusedId() const;

    void Click(int id) const;
    void Focus(int id) const;
    void SetText(int id, const std::string& text) const;  // unfiltered, as pasting is
    void Select(int listId, int index) const;

    // These pass through the message loop, as the keyboard's messages do.
    void Type(int id, const std::string& characters) const;
    void Press(int id, UINT virtualKey) const;

private:
    HWND UsableControl(int id) const;

    HWND window;
};

// The control that holds the text of a message box, and that only a message box has.
constexpr int kMessageTextId = 0xFFFF;

// Waits for a message box, clicks one of its buttons and returns its text.
std::string AnswerMessageBox(int buttonId = IDOK);

}  // namespace standin
