#include "platform/file_dialog.h"

#include <windows.h>

#include <cderr.h>

#include <cstring>

#include "platform/application.h"

CFileDialog::CFileDialog(const char* defaultExtension, const CString& fileName, DWORD flags,
                         const char* filter, int childTemplateId)
    : CDialog(childTemplateId), filterList(filter) {
    for (char* character = filterList.data(); *character;) {
        char* next = CharNextA(character);
        if (*character == '|') *character = '\0';
        character = next;
    }
    if (fileName.GetLength() < MAX_PATH) {
        std::memcpy(path, fileName.GetString(), fileName.GetLength());
    }

    record.lStructSize = sizeof record;
    record.hInstance = ModuleInstance();
    record.lpstrFilter = filterList.c_str();
    record.lpstrFile = path;
    record.nMaxFile = MAX_PATH;
    // A hook takes away the sizing border unless that is asked for.
    record.Flags = flags | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    // The system adds the full stop itself.
    record.lpstrDefExt = *defaultExtension == '.' ? defaultExtension + 1 : defaultExtension;
    record.lCustData = reinterpret_cast<LPARAM>(this);
    record.lpfnHook = Hook;
    record.lpTemplateName = MAKEINTRESOURCEA(childTemplateId);
}

int CFileDialog::DoModal() {
    record.hwndOwner = Owner();
    record.lpstrInitialDir = initialFolder.IsEmpty() ? nullptr : initialFolder.GetString();
    record.nFilterIndex = filterIndex;

    bool chosen = GetSaveFileNameA(&record);
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // The dialog does not open at all for a proposed name that no file can have.
        path[0] = '\0';
        chosen = GetSaveFileNameA(&record);
    }
    filterIndex = static_cast<int32_t>(record.nFilterIndex);
    return chosen ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::Hook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* opened = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        reinterpret_cast<CFileDialog*>(opened->lCustData)->Initialise(child);
    }
    return FALSE;  // which leaves the focus in the file name, not in the child
}
