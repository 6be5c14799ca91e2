// The main dialog's side of the progress window, which stands in for it during a save.

#include <new>

#include "resources/resource_ids.h"
#include "ui/main/main_dlg.h"
#include "ui/main/messages.h"
#include "ui/main/remaining_time.h"

using OvscaleString::CStringTable;

// A save goes on without the window when it cannot be made.
void COvScaleMainDlg::ShowProgressDialog() try {
    auto dialog = std::make_unique<CProgressDlg>(this);
    if (!dialog->Create(IDD_PROGRESS, this)) return;
    dialog->SetStatusText(
        Text(&CStringTable::GetProgressText, "Progress_DuringWrite", "Saving..."));
    dialog->SetDetailText(RemainingTimeLabel(stringTable.get()));
    dialog->SetCancelText(Text(&CStringTable::GetGeneralText, "General_Cancel", "Cancel"));
    dialog->HidePercentage();
    progressDlg = std::move(dialog);
    progressDlg->ShowWindow(SW_SHOW);
} catch (const std::bad_alloc&) {
    progressDlg.reset();
}

void COvScaleMainDlg::CloseProgressDialog() {
    if (!progressDlg) return;
    progressDlg->closing = true;
    // Otherwise another program would come to the front: this dialog is hidden, the host disabled.
    if (GetActiveWindow() == progressDlg->Handle()) SetActiveWindow(Handle());
    progressDlg->DestroyWindow();
    progressDlg.reset();
}

void COvScaleMainDlg::DisableProgressCancel() {
    if (!progressDlg) return;
    progressDlg->cancelEnabled = false;
    progressDlg->GetDlgItem(IDCANCEL).EnableWindow(false);
}

void COvScaleMainDlg::AskWhetherToStop() {
    if (!Confirm(Messages::kAskStop, MB_DEFBUTTON2)) {
        progressDlg->continueFlag = true;
        return;
    }
    DisableProgressCancel();
    progressDlg->SetStatusText(
        Text(&CStringTable::GetProgressText, "Progress_DuringCancel", "Canceling…"));
    progressDlg->SetDetailText("");
}

LRESULT COvScaleMainDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (progressDlg && !progressDlg->closing &&
        progressDlg->FilterOwnerMessage(message, wParam, &result)) {
        return result;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
