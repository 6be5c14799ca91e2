#include "platform/controls.h"

void CComboBox::AddItem(const CString& text, int32_t data) const {
    const LRESULT index = Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
    if (index >= 0) Send(CB_SETITEMDATA, index, data);
}

void CComboBox::FitListToItems() const {
    // The list rounds its height down to whole rows, so a spare row pays for its border.
    const int rows = Send(CB_GETCOUNT) + 1;
    const RECT closed = GetWindowRect();
    Resize(Width(closed), Height(closed) + rows * Send(CB_GETITEMHEIGHT));
}

void CComboBox::SetCurSel(int index) const {
    // Windows clears the selection for a bad index by itself, but Wine keeps it.
    Send(CB_SETCURSEL, index >= 0 && index < Send(CB_GETCOUNT) ? index : -1);
}

std::optional<int32_t> CComboBox::SelectedData() const {
    const int index = GetCurSel();
    if (index == CB_ERR) return std::nullopt;
    return Send(CB_GETITEMDATA, index);
}
