#pragma once

#include <windows.h>

#include <commdlg.h>

#include <cstdint>
#include <string>

#include "platform/dialog.h"

// The system's save dialog with a child template added. The object's own window is that child.
// It runs in Unicode: the ANSI form asks about replacing one name and hands back its nearest match.
class CFileDialog : public CDialog {
public:
    // `filter` is "text|patterns|text|patterns||". `flags` are the OFN_ ones.
    CFileDialog(const char* defaultExtension, const CString& fileName, DWORD flags,
                const char* filter, int childTemplateId);

    int DoModal() override;  // IDOK or IDCANCEL

    // The full path, after IDOK. Empty when the code page cannot hold exactly that path in
    // MAX_PATH.
    CString GetPathName() const;

    CString initialFolder;
    int32_t filterIndex = 1;  // counts from 1; in: offered first, out: chosen

private:
    static UINT_PTR CALLBACK Hook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

    OPENFILENAMEW record{};
    std::wstring extension;
    std::wstring filterList;
    wchar_t path[MAX_PATH] = {};
};
