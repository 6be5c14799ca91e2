#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/controls.h"
#include "platform/wnd.h"

// One pass of CDialog::UpdateData over the fields that a dialog pairs with its controls. A control
// that the template lacks throws CException.
struct CDataExchange {
    WindowRef dialog;
    bool save;  // from the controls into the fields
};

// Binds a member to its control.
void DDX_Control(CDataExchange& exchange, int controlId, CComboBox& list);
void DDX_Control(CDataExchange& exchange, int controlId, CWnd& control);

void DDX_Check(CDataExchange& exchange, int controlId, bool& checked);

// The index counts the buttons of the group that starts at `firstId`; -1 means none.
void DDX_Radio(CDataExchange& exchange, int firstId, int32_t& index);
