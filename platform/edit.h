#pragma once

#include <windows.h>

#include "platform/wnd.h"

// An edit control whose messages a subclass can intercept; DDX_Control binds it.
class CEdit : public CWnd {
public:
    // Character positions, `end` exclusive. Both are equal for a caret.
    struct Range {
        size_t start;
        size_t end;
    };

    Range GetSel() const {
        DWORD start = 0;
        DWORD end = 0;
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
};
