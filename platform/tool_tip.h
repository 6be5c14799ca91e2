#pragma once

#include <windows.h>

#include "platform/wnd.h"

// The tooltips of a dialog's controls. The dialog relays its queued messages to it.
class CToolTipCtrl : public CWnd {
public:
    void Create(const WindowRef& dialog);  // on failure there are no tips, and nothing else changes
    void AddTool(const WindowRef& control, const CString& text) const;
    void Activate(bool active) const;
    void RelayEvent(MSG& message) const;
};
