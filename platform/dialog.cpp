#include "platform/dialog.h"

#include <windows.h>

#include <commctrl.h>

#include "platform/application.h"
#include "platform/exception.h"

namespace {

// Keeps a window disabled for its lifetime. One that was disabled already stays so.
class Disabled {
public:
    explicit Disabled(HWND target) : window(IsWindowEnabled(target) ? target : nullptr) {
        window.EnableWindow(false);
    }
    ~Disabled() { window.EnableWindow(true); }
    Disabled(const Disabled&) = delete;
    Disabled& operator=(const Disabled&) = delete;

private:
    WindowRef window;
};

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

HWND CDialog::Owner() const {
    return chosenOwner ? chosenOwner : GetActiveWindow();
}

int CDialog::DoModal() {
    HWND owner = Owner();
    HWND focus = GetFocus();
    modal = true;
    {
        // The active window may be a palette of the host's frame.
        const Disabled disabledOwner(owner);
        const Disabled disabledFrame(owner ? GetAncestor(owner, GA_ROOTOWNER) : nullptr);
        if (CreateOwnedBy(owner)) {
            ShowWindow(SW_SHOWNORMAL);
            RunModalLoop();
        }
    }
    // The owner is enabled by now; otherwise another application would become the active one.
    if (owner && GetActiveWindow() == handle) SetActiveWindow(owner);
    DestroyWindow();
    if (IsWindow(focus) && GetFocus() != focus) ::SetFocus(focus);
    return endCode.value_or(kFailed);
}

bool CDialog::Create(int dialogTemplateId, const CWnd* parentWindow) {
    templateId = dialogTemplateId;
    SetOwner(parentWindow ? parentWindow->Handle() : nullptr);
    modal = false;
    if (!CreateOwnedBy(Owner())) DestroyWindow();
    return Exists();
}

bool CDialog::CreateOwnedBy(HWND owner) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);

    endCode.reset();
    HWND window = CreateDialogParamA(ModuleInstance(), MAKEINTRESOURCEA(templateId), owner,
                                     DialogProc, reinterpret_cast<LPARAM>(this));
    if (window && !Exists()) ::DestroyWindow(window);
    return Exists() && !endCode;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    return message == WM_INITDIALOG && reinterpret_cast<CDialog*>(lParam)->Initialise(window);
}

bool CDialog::Initialise(HWND window) noexcept {
    try {
        SubclassWindow(window);
        return OnInitDialog() && !endCode;
    } catch (...) {
        EndDialog(kFailed);
        ReportCurrentException(GetParent(window));
        return false;
    }
}

void CDialog::RunModalLoop() {
    while (!endCode && Exists()) {
        MSG message;
        const BOOL taken = GetMessageA(&message, nullptr, 0, 0);
        if (taken == -1) {
            EndDialog(kFailed);
        } else if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            EndDialog(IDCANCEL);
        } else if (!WalkPreTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

bool CDialog::WalkPreTranslate(MSG& message) noexcept {
    if (message.hwnd != handle && !IsChild(handle, message.hwnd)) return false;
    try {
        for (HWND inner = message.hwnd; inner && inner != handle; inner = GetParent(inner)) {
            CWnd* control = FromHandle(inner);
            if (control && control->PreTranslateMessage(message)) return true;
        }
        return PreTranslateMessage(message);
    } catch (...) {
        ReportCurrentException(handle);
        return true;
    }
}

bool CDialog::PreTranslateMessage(MSG& message) {
    return IsInput(message.message) && IsDialogMessageA(handle, &message);
}

bool CDialog::OnCommand(int controlId, int notification) {
    if (endCode || CWnd::OnCommand(controlId, notification)) return true;
    if (!modal || notification != BN_CLICKED) return false;
    if (controlId == IDOK) OnOK();
    if (controlId == IDCANCEL) OnCancel();
    return controlId == IDOK || controlId == IDCANCEL;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::UpdateData(bool save) {
    if (!Exists()) return;
    CDataExchange exchange{*this, save};
    DoDataExchange(exchange);
}

void CDialog::EndDialog(int code) {
    endCode = code;
    // The loop may be waiting for a posted message while a sent one ends the dialog.
    if (handle) PostMessageA(handle, WM_NULL, 0, 0);
}
