#include "platform/tool_tip.h"

#include <windows.h>

#include <commctrl.h>

#include "platform/application.h"

void CToolTipCtrl::Create(const WindowRef& dialog) {
    HWND window = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0,
                                  dialog.Handle(), nullptr, ModuleInstance(), nullptr);
    if (window) SubclassWindow(window);
}

void CToolTipCtrl::AddTool(const WindowRef& control, const CString& text) const {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;  // the host decides which version of the controls runs
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = GetParent(control.Handle());
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    tool.lpszText = const_cast<char*>(text.GetString());
    Send(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::Activate(bool active) const {
    Send(TTM_ACTIVATE, active);
}

void CToolTipCtrl::RelayEvent(MSG& message) const {
    Send(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}
