#include "ui/dialogs/progress_dlg.h"

#include "host/system/dialog_font.h"
#include "platform/device_context.h"
#include "resources/resource_ids.h"

namespace {

constexpr SIZE kWindowSize{480, 200};  // frame included
constexpr RECT kBarRect = RectAt(42, 73, 400, 18);
constexpr RECT kCancelRect = RectAt(370, 140, 75, 22);
constexpr RECT kStatusRect{42, 27, 390, 47};
constexpr RECT kDetailRect{42, 52, 390, 72};
constexpr RECT kPercentageRect{390, 27, 442, 67};
constexpr int kFontHeight = 12;

bool IsCloseCommand(UINT message, WPARAM wParam) {
    return message == WM_SYSCOMMAND && wParam == SC_CLOSE;
}

bool IsLeftOrRightButton(UINT message) {
    return message >= WM_LBUTTONDOWN && message <= WM_RBUTTONDBLCLK;
}

}  // namespace

CProgressDlg::CProgressDlg(const CWnd* parent) : CDialog(IDD_PROGRESS, parent) {}

MessageMap CProgressDlg::GetMessageMap() const {
    static const MessageEntry kMap[] = {
        OnMessage(WM_DESTROY, &CProgressDlg::OnDestroy),
        OnMessage(WM_PAINT, &CProgressDlg::OnPaint),
        OnControl(IDCANCEL, BN_CLICKED, &CProgressDlg::OnClickedCancel),
    };
    return kMap;
}

CProgressCtrl CProgressDlg::Bar() const {
    return GetDlgItem<CProgressCtrl>(IDC_PROGRESS_BAR);
}

bool CProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Resize(kWindowSize.cx, kWindowSize.cy);
    CenterWindow();
    font = CreateDialogFont(kFontHeight, handle, "");

    const CProgressCtrl bar = Bar();
    position = 0;
    bar.Place(kBarRect);
    bar.SetRange(0, 100);
    bar.SetPos(position);

    const WindowRef cancel = GetDlgItem(IDCANCEL);
    cancel.Place(kCancelRect, font.get());
    cancel.SetWindowText(cancelText);
    cancel.EnableWindow(cancelEnabled);
    return true;
}

void CProgressDlg::OnDestroy() {
    CDialog::OnDestroy();
    font.reset();
    continueFlag = true;
}

void CProgressDlg::OnPaint() {
    CPaintDC dc(*this);
    const auto selection = dc.Select(font.get());
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(statusText, kStatusRect, DT_WORDBREAK | DT_NOPREFIX);
    dc.DrawText(detailText, kDetailRect, DT_WORDBREAK | DT_NOPREFIX);
    if (const CProgressCtrl bar = Bar(); showPercentage && bar.Exists()) {
        dc.DrawText(CString::Format("%d %%", bar.GetPos()), kPercentageRect,
                    DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void CProgressDlg::OnClickedCancel() {
    continueFlag = false;
}

void CProgressDlg::SetPos(int percent) {
    if (percent == position) return;
    position = percent;
    Bar().SetPos(percent);
    if (showPercentage) Repaint(kPercentageRect);
}

void CProgressDlg::SetStatusText(const CString& text) {
    SetLine(statusText, text, kStatusRect);
}

void CProgressDlg::SetDetailText(const CString& text) {
    SetLine(detailText, text, kDetailRect);
}

void CProgressDlg::SetLine(CString& line, const CString& text, const RECT& rect) {
    if (line == text) return;
    line = text;
    Repaint(rect);
}

void CProgressDlg::SetCancelText(const CString& text) {
    if (cancelText == text) return;
    cancelText = text;
    GetDlgItem(IDCANCEL).SetWindowText(cancelText);
}

void CProgressDlg::HidePercentage() {
    if (!showPercentage) return;
    showPercentage = false;
    Repaint(kPercentageRect);
}

bool CProgressDlg::PumpMessages() {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (AsksToStop(message)) return false;
        if (message.message == WM_QUIT || IsCloseCommand(message.message, message.wParam)) continue;
        if (IsDialogMessageA(handle, &message) || IsLeftOrRightButton(message.message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return continueFlag;
}

// The message may be meant for any window, and the button may be disabled.
bool CProgressDlg::AsksToStop(const MSG& message) const {
    if (message.message == WM_KEYDOWN) {
        return message.wParam == VK_ESCAPE || message.wParam == VK_CANCEL;
    }
    if (message.message != WM_LBUTTONDOWN) return false;
    POINT click{LOWORD(message.lParam), HIWORD(message.lParam)};
    ClientToScreen(message.hwnd, &click);
    const RECT button = GetDlgItem(IDCANCEL).GetWindowRect();
    return PtInRect(&button, click);
}

bool CProgressDlg::FilterOwnerMessage(UINT message, WPARAM wParam, LRESULT* result) const {
    const bool activates =
        message == WM_ACTIVATE && (wParam == WA_ACTIVE || wParam == WA_CLICKACTIVE);
    if (!Exists() || !(activates || IsCloseCommand(message, wParam))) return false;
    if (activates) SetForegroundWindow(handle);
    *result = 0;
    return true;
}
