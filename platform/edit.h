#pragma once

#include <windows.h>

#include "platform/wnd.h"

// An edit control whose messages a subclass can intercept; DDX_Control binds it.
class CEdit : public CWnd {
public:
    // Character positions, `end` exclusive. Both are equal for a caret.
    struct Range {
        int start;
        int end;
    };

    Range GetSel() const {
        Range range{};
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&range.start),
             reinterpret_cast<LPARAM>(&range.end));
        return range;
    }
    void SetSel(int start, int end) const { Send(EM_SETSEL, start, end); }
};
