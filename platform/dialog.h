#pragma once

#include <windows.h>

#include <optional>

#include "platform/data_exchange.h"
#include "platform/wnd.h"

// A dialog made from one of the module's templates, run modally or created modelessly.
class CDialog : public CWnd {
public:
    static constexpr int kFailed = -1;  // the end code of a dialog that could not run

    // Without a parent the owner is the thread's active window, that is the host's.
    explicit CDialog(int templateId, const CWnd* parent = nullptr)
        : templateId(templateId), chosenOwner(parent ? parent->Handle() : nullptr) {}

    // Before the dialog runs. A thread has no active window while another program is in front.
    void SetOwner(HWND owner) { chosenOwner = owner; }

    // Disables the owner, runs the dialog until EndDialog, destroys it and answers the end code.
    // The dialog may hide itself meanwhile. A request to quit cancels it and is posted again.
    virtual int DoModal();

    // Makes a modeless window, which stays until it is destroyed: OK and Cancel do not end it.
    bool Create(int dialogTemplateId, const CWnd* parentWindow);

    bool PreTranslateMessage(MSG& message) override;

protected:
    // True leaves the focus on the first tab stop. An exception makes the dialog fail.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange& /*exchange*/) {}
    bool OnCommand(int controlId, int notification) override;

    // True reads the controls into the fields, false writes the fields into the controls.
    // Does nothing once the window has gone, as it does along with its owner.
    void UpdateData(bool save);

    // From here on no notification reaches the handlers, not even that a field loses the focus.
    void EndDialog(int code);

    HWND Owner() const;
    bool Initialise(HWND window) noexcept;  // takes over a new window; answers as OnInitDialog

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateOwnedBy(HWND owner);
    void RunModalLoop();
    bool WalkPreTranslate(MSG& message) noexcept;

    int templateId;
    HWND chosenOwner;
    bool modal = false;
    std::optional<int> endCode;
};
