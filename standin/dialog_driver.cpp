/*
 * Lets a second thread work dialogs that the calling thread is showing. Drive creates a hidden
 * mailbox window on the program's thread and starts the user's thread, which posts functions to
 * that mailbox; the message loop that is running at the time, a modal dialog's included, carries
 * them out. After an action, Settle posts a marker behind it and waits for the marker's turn. The
 * waiting is done by polling, and the state of the run is kept in one shared variable, so only one
 * Drive may be in progress at a time.
 */
#include "standin/dialog_driver.h"

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/handles.h"

namespace standin {
namespace {

constexpr DWORD kPatienceMilliseconds = 30000;
constexpr UINT kRunAction = WM_APP;

// The run of Drive in progress.
struct {
    // Drive writes this and the mailbox before it starts the user's thread, so they need no
    // locking.
    DWORD programThread = 0;
    HWND mailbox = nullptr;  // a window of the program's thread that runs posted actions
    // Atomic, because the program's thread sets it while the user's thread polls it.
    std::atomic<bool> programEnded = false;
} current;

LRESULT CALLBACK MailboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunAction) return DefWindowProcA(window, message, wParam, lParam);
    // Takes back the ownership that Post gave up, so the function is freed once it has run.
    const std::unique_ptr<std::function<void()>> action(
        reinterpret_cast<std::function<void()>*>(lParam));
    (*action)();
    return 0;
}

void Post(std::function<void()> action) {
    auto letter = std::make_unique<std::function<void()>>(std::move(action));
    // The message owns the function only if it was really posted. Otherwise the letter keeps it
    // and frees it on return.
    if (PostMessageA(current.mailbox, kRunAction, 0, reinterpret_cast<LPARAM>(letter.get()))) {
        static_cast<void>(letter.release());
    }
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the mailbox frees it

// Posted messages are taken in order, so once this one is, the earlier ones are either finished or
// waiting in a message loop of their own.
void Settle() {
    // Shared with the posted function, because the wait can end early, by a timeout or the
    // program's end, while the marker is still queued. A plain local would be gone when the marker
    // is finally taken.
    const auto reached = std::make_shared<std::atomic<bool>>(false);
    Post([reached] { *reached = true; });
    WaitUntil("the program to respond", [&] { return *reached || current.programEnded; });
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> UsableDialogs() {
    std::vector<HWND> windows;
    EnumThreadWindows(current.programThread, Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [](HWND window) {
        // WC_DIALOG is an atom in the guise of a string pointer, so the window's class atom is put
        // in the same form and the pointers are compared. Leaving out disabled windows drops a
        // dialog that is blocked by a modal one on top of it.
        return MAKEINTATOM(GetClassWord(window, GCW_ATOM)) != WC_DIALOG ||
               !IsWindowVisible(window) || !IsWindowEnabled(window);
    });
    return windows;
}

// Also looks into child dialogs, which is where the file dialog keeps its additions.
HWND FindControl(HWND dialog, int id) {
    if (HWND child = GetDlgItem(dialog, id)) return child;
    std::vector<HWND> descendants;
    EnumChildWindows(dialog, Collect, reinterpret_cast<LPARAM>(&descendants));
    for (HWND descendant : descendants) {
        if (GetDlgCtrlID(descendant) == id) return descendant;
    }
    return nullptr;
}

std::string TextOf(HWND window) {
    // The buffer has room for twice the reported length and the terminator: a reported 5 gives 11
    // bytes. The second call answers how many were copied without the terminator, and the text is
    // cut to that.
    std::string text(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0) * 2 + 1, '\0');
    text.resize(
        SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

// A question is answered with OK, because the one that cancelling raises is whether to stop.
void CancelUntilProgramEnds() {
    // Repeats, because closing one dialog may enable its owner or raise a question. The commands
    // are posted and not sent, so this thread is not held up by a dialog that opens another one.
    while (!current.programEnded) {
        for (HWND dialog : UsableDialogs()) {
            const bool confirm = GetDlgItem(dialog, kMessageTextId) && GetDlgItem(dialog, IDOK);
            PostMessageA(dialog, WM_COMMAND, confirm ? IDOK : IDCANCEL, 0);
        }
        Sleep(20);
    }
}

}  // namespace

void Drive(const std::function<void()>& program, const std::function<void()>& user) {
    // A message-only window is never seen, yet any message loop of this thread dispatches to it.
    const UniqueWindow mailbox(
        CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    SetWindowLongPtrA(mailbox.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MailboxProc));
    current.programThread = GetCurrentThreadId();
    current.mailbox = mailbox.get();
    current.programEnded = false;

    std::exception_ptr userFailure;
    std::exception_ptr programFailure;
    std::atomic<bool> userEnded = false;
    std::thread thread([&] {
        // An exception that left the thread's function would terminate the process, so it is kept
        // and thrown again on the calling thread.
        try {
            user();
        } catch (...) {
            userFailure = std::current_exception();
        }
        // Comes after a failure too, since the program cannot return while its dialogs are open.
        CancelUntilProgramEnds();
        userEnded = true;
    });
    try {
        program();
    } catch (...) {
        programFailure = std::current_exception();
    }
    // Set even when the program threw, because the user's thread keeps cancelling until it sees
    // this.
    current.programEnded = true;

    // The user may be sending a message to a window of this thread.
    for (MSG message; !userEnded; Sleep(1)) {
        // Peeking delivers messages that other threads have sent, and PM_NOREMOVE leaves the
        // posted ones in the queue. Without it, a SendMessage from the user's thread would wait
        // for this thread while this one waits for it.
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
    thread.join();
    // When both sides failed, the program's exception is the one that is reported.
    if (programFailure) std::rethrow_exception(programFailure);
    if (userFailure) std::rethrow_exception(userFailure);
}

void Perform(std::function<void()> action) {
    Post(std::move(action));
    Settle();
}

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    const DWORD start = GetTickCount();
    for (;; Sleep(2)) {
        // Decided before the condition is tested, so a condition that came true just before the
        // program's end still counts. The unsigned subtraction stays right when the tick count
        // wraps around.
        const bool hopeless =
            current.programEnded || GetTickCount() - start > kPatienceMilliseconds;
        if (condition()) return;
        if (hopeless) throw std::runtime_error("waited in vain for " + what);
    }
}

HWND Dialog::Find(int controlId) {
    for (HWND dialog : UsableDialogs()) {
        if (FindControl(dialog, controlId)) return dialog;
    }
    return nullptr;
}

Dialog Dialog::WaitFor(int controlId) {
    HWND found = nullptr;
    WaitUntil("a dialog with control " + std::to_string(controlId),
              [&] { return (found = Find(controlId)) != nullptr; });
    // The dialog can be found while its thread is still busy opening it. The marker is taken only
    // when messages are being processed again.
    Settle();
    return Dialog(found);
}

HWND Dialog::Control(int id) const {
    HWND control = FindControl(window, id);
    if (!control) throw std::runtime_error("no control " + std::to_string(id));
    return control;
}

HWND Dialog::UsableControl(int id) const {
    // The dialog itself is tested too, because a modal window on top disables the dialog and not
    // its controls.
    if (!IsWindowEnabled(window) || !IsEnabled(id)) {
        throw std::runtime_error("control " + std::to_string(id) + " cannot be reached");
    }
    return Control(id);
}

std::string Dialog::Title() const {
    return TextOf(window);
}

std::string Dialog::Text(int id) const {
    return TextOf(Control(id));
}

bool Dialog::IsChecked(int id) const {
    return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Dialog::IsEnabled(int id) const {
    return IsWindowEnabled(Control(id));
}

int Dialog::Selection(int listId) const {
    return SendMessageA(Control(listId), CB_GETCURSEL, 0, 0);
}

// Asks about the program's thread by its id, since GetFocus would only see the calling thread's
// own focus.
int Dialog::FocusedId() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(current.programThread, &info);
    return GetDlgCtrlID(info.hwndFocus);
}

void Dialog::Click(int id) const {
    // The capture looks the control up on the user's thread, so a missing or disabled one throws
    // there, before anything is posted. Only the click runs on the program's thread.
    Perform([button = UsableControl(id)] { SendMessageA(button, BM_CLICK, 0, 0); });
}

void Dialog::Focus(int id) const {
    Perform([control = UsableControl(id)] { SetFocus(control); });
}

void Dialog::SetText(int id, const std::string& text) const {
    Perform([control = UsableControl(id), text] { SetWindowTextA(control, text.c_str()); });
}

void Dialog::Select(int listId, int index) const {
    Perform([list = UsableControl(listId), listId, index] {
        // CB_SETCURSEL raises no notifications, so those that a choice by hand would raise are
        // sent to the parent afterwards.
        SendMessageA(list, CB_SETCURSEL, index, 0);
        for (const int notification : {CBN_SELENDOK, CBN_SELCHANGE}) {
            SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(listId, notification),
                         reinterpret_cast<LPARAM>(list));
        }
    });
}

void Dialog::Type(int id, const std::string& characters) const {
    // Unsigned, so that a character above 127 is not sign-extended: 0xE9 is sent as 233 and not as
    // -23.
    for (const unsigned char character : characters) {
        PostMessageA(UsableControl(id), WM_CHAR, character, 1);
    }
    Settle();
}

void Dialog::Press(int id, UINT virtualKey) const {
    PostMessageA(UsableControl(id), WM_KEYDOWN, virtualKey, 1);
    Settle();
}

std::string AnswerMessageBox(int buttonId) {
    const Dialog box = Dialog::WaitFor(kMessageTextId);
    std::string text = box.Text(kMessageTextId);
    box.Click(buttonId);
    // Until the box is gone, a search for the next message would find this one again.
    WaitUntil("the message box to close", [&] { return !IsWindow(box.Window()); });
    return text;
}

}  // namespace standin
