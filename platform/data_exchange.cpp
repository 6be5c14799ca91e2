#include "platform/data_exchange.h"

#include "platform/exception.h"

namespace {

HWND RequireControl(const CDataExchange& exchange, int controlId) {
    const WindowRef control = exchange.dialog.GetDlgItem(controlId);
    if (!control.Exists()) throw CException("A control of the dialog is missing.");
    return control.Handle();
}

HWND NextInGroup(HWND control) {
    HWND next = GetWindow(control, GW_HWNDNEXT);
    return next && !(GetWindowLongA(next, GWL_STYLE) & WS_GROUP) ? next : nullptr;
}

}  // namespace

void DDX_Control(CDataExchange& exchange, int controlId, CComboBox& list) {
    list = CComboBox(RequireControl(exchange, controlId));
}

void DDX_Control(CDataExchange& exchange, int controlId, CWnd& control) {
    if (!control.Exists()) control.SubclassWindow(RequireControl(exchange, controlId));
}

void DDX_Check(CDataExchange& exchange, int controlId, bool& checked) {
    const CButton box(RequireControl(exchange, controlId));
    if (exchange.save) {
        checked = box.IsChecked();
    } else {
        box.SetCheck(checked);
    }
}

void DDX_Radio(CDataExchange& exchange, int firstId, int32_t& index) {
    if (exchange.save) index = -1;
    HWND control = RequireControl(exchange, firstId);
    for (int32_t position = 0; control; control = NextInGroup(control), ++position) {
        const CButton button(control);
        if (!exchange.save) {
            button.SetCheck(position == index);
        } else if (button.IsChecked()) {
            index = position;
        }
    }
}
