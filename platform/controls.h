#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <optional>

#include "platform/window_ref.h"

// The standard controls whose messages nobody intercepts. Like WindowRef they are plain values:
// dialog.GetDlgItem<CButton>(id).SetCheck(true).

// A check box or a radio button.
class CButton : public WindowRef {
public:
    using WindowRef::WindowRef;

    bool IsChecked() const { return Send(BM_GETCHECK) != BST_UNCHECKED; }
    void SetCheck(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
};

// An unsorted drop-down list whose items each carry a number.
class CComboBox : public WindowRef {
public:
    using WindowRef::WindowRef;

    void AddItem(const CString& text, int32_t data) const;

    // The height of a combo box includes its open list, so placing it on one line leaves no room
    // for that. This makes room for all items; call it after placing and filling the box.
    void FitListToItems() const;

    int GetCurSel() const { return Exists() ? Send(CB_GETCURSEL) : CB_ERR; }  // -1 for none
    void SetCurSel(int index) const;  // an index outside the list selects none

    std::optional<int32_t> SelectedData() const;
};

class CSliderCtrl : public WindowRef {
public:
    using WindowRef::WindowRef;

    void SetRange(int low, int high) const { Send(TBM_SETRANGE, FALSE, MAKELPARAM(low, high)); }
    void SetTic(int position) const { Send(TBM_SETTIC, 0, position); }
    int GetPos() const { return Send(TBM_GETPOS); }
    void SetPos(int position) const { Send(TBM_SETPOS, TRUE, position); }  // clamps to the range
};

class CProgressCtrl : public WindowRef {
public:
    using WindowRef::WindowRef;

    void SetRange(int low, int high) const { Send(PBM_SETRANGE32, low, high); }
    int GetPos() const { return Send(PBM_GETPOS); }
    void SetPos(int position) const { Send(PBM_SETPOS, position); }
};
