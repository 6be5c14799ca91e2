#include "platform/file_dialog.h"

#include <windows.h>

#include <cderr.h>

#include <algorithm>
#include <cstring>

#include "platform/application.h"

namespace {

std::wstring Widen(const char* text) {
    std::wstring wide(std::strlen(text), L'\0');
    const int bytes = static_cast<int>(wide.size());
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text, bytes, wide.data(), bytes));
    return wide;
}

}  // namespace

CFileDialog::CFileDialog(const char* defaultExtension, const CString& fileName, DWORD flags,
                         const char* filter, int childTemplateId)
    : CDialog(childTemplateId),
      // The system adds the full stop itself.
      extension(Widen(*defaultExtension == '.' ? defaultExtension + 1 : defaultExtension)),
      filterList(Widen(filter)) {
    std::ranges::replace(filterList, L'|', L'\0');
    if (fileName.GetLength() < MAX_PATH) Widen(fileName.GetString()).copy(path, MAX_PATH - 1);

    record.lStructSize = sizeof record;
    record.hInstance = ModuleInstance();
    record.lpstrFilter = filterList.c_str();
    record.lpstrFile = path;
    record.nMaxFile = MAX_PATH;
    // A hook takes away the sizing border unless that is asked for.
    record.Flags = flags | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    record.lpstrDefExt = extension.c_str();
    record.lCustData = reinterpret_cast<LPARAM>(this);
    record.lpfnHook = Hook;
    record.lpTemplateName = MAKEINTRESOURCEW(childTemplateId);
}

int CFileDialog::DoModal() {
    const std::wstring folder = Widen(initialFolder.GetString());
    record.hwndOwner = Owner();
    record.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    record.nFilterIndex = filterIndex;

    bool chosen = GetSaveFileNameW(&record);
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // The dialog does not open at all for a proposed name that no file can have.
        path[0] = L'\0';
        chosen = GetSaveFileNameW(&record);
    }
    if (!chosen && CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
        // The user did choose, but a path that does not fit.
        path[0] = L'\0';
        chosen = true;
    }
    filterIndex = static_cast<int32_t>(record.nFilterIndex);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    char ansi[MAX_PATH];
    const bool fits =
        WideCharToMultiByte(CP_ACP, 0, path, -1, ansi, MAX_PATH, nullptr, nullptr) != 0;
    return fits && Widen(ansi) == path ? ansi : "";
}

UINT_PTR CALLBACK CFileDialog::Hook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* opened = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        reinterpret_cast<CFileDialog*>(opened->lCustData)->Initialise(child);
    }
    return FALSE;  // which leaves the focus in the file name, not in the child
}
