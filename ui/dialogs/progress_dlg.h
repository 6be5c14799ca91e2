#pragma once

#include <windows.h>

#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/handles.h"

// The modeless window of a running save: two lines of text, a bar and a Cancel button. It shows
// what its owner sets and reports the wish to stop; the owner makes it with Create(IDD_PROGRESS).
class CProgressDlg : public CDialog {
public:
    explicit CProgressDlg(const CWnd* parent);

    // A change is on the screen when these return, and an unchanged value costs no system call.
    // The texts may be set before the window exists; the bar always starts at 0.
    void SetPos(int percent);
    void SetStatusText(const CString& text);
    void SetDetailText(const CString& text);
    void SetCancelText(const CString& text);
    void HidePercentage();

    // The thread's only message loop during a save. False asks to stop: at once for Esc, Ctrl+Break
    // or a mouse click on Cancel, otherwise when the queue is empty and continueFlag is clear.
    // Requests to quit or close, and clicks into other windows, are dropped.
    bool PumpMessages();

    // For the owner's window procedure. True means that the message is dealt with, with `*result`.
    bool FilterOwnerMessage(UINT message, WPARAM wParam, LRESULT* result) const;

    bool continueFlag = true;  // cleared by the Cancel button; the owner sets it to carry on
    bool closing = false;      // set by the owner before it destroys the window
    bool cancelEnabled = true;

protected:
    MessageMap GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnDestroy();
    void OnPaint();
    void OnClickedCancel();

    void SetLine(CString& line, const CString& text, const RECT& rect);
    CProgressCtrl Bar() const;
    bool AsksToStop(const MSG& message) const;

    UniqueFont font;
    CString statusText;
    CString detailText;
    CString cancelText;
    int position = 0;  // the last one given to the bar
    bool showPercentage = true;
};
