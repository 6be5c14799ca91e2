#include "ui/dialogs/custom_file_dlg.h"

#include <windows.h>

#include <dlgs.h>

#include "platform/controls.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD kFlags = OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_EXTENSIONDIFFERENT |
                         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
constexpr char kFilter[] =
    "JPEG (*.JPG;*.JPEG;*.JPE)|*.JPG;*.JPEG;*.JPE;*.jfif|"
    "TIFF (*.TIF;*.TIFF)|*.TIF;*.TIFF|"
    "BMP (*.BMP;*.RLE;*.DIB)|*.BMP;*.RLE;*.DIB||";

constexpr int kFileTypeLabelId = stc2;  // in the system's dialog
constexpr int kChildHeight = 24;
constexpr int kCheckBoxHeight = 20;
constexpr int kCheckBoxMargin = 20;

}  // namespace

CCustomFileDlg::CCustomFileDlg(const CString& fileName)
    : CFileDialog(".jpg", fileName, kFlags, kFilter, IDD_FILE_CHILD) {}

MessageMap CCustomFileDlg::GetMessageMap() const {
    static const MessageEntry kMap[] = {OnMessage(WM_DESTROY, &CCustomFileDlg::OnDestroy)};
    return kMap;
}

bool CCustomFileDlg::OnInitDialog() {
    CFileDialog::OnInitDialog();
    const WindowRef fileDialog(GetParent(handle));
    const int width = Width(fileDialog.GetWindowRect());
    Resize(width, kChildHeight);

    POINT label{};
    MapWindowPoints(fileDialog.GetDlgItem(kFileTypeLabelId).Handle(), fileDialog.Handle(), &label,
                    1);

    const auto box = GetDlgItem<CButton>(IDC_OPEN_AFTER_SAVE);
    box.SetWindowText(
        TextOr(table, &OvscaleString::CStringTable::GetSaveText, "Save_OpenPhotoshop", ""));
    box.Place(
        RectAt(label.x, kChildHeight - kCheckBoxHeight, width - kCheckBoxMargin, kCheckBoxHeight),
        fileDialog.GetFont(), true);
    box.SetCheck(openAfterSave);
    return true;
}

void CCustomFileDlg::OnDestroy() {
    CFileDialog::OnDestroy();
    if (const auto box = GetDlgItem<CButton>(IDC_OPEN_AFTER_SAVE); box.Exists()) {
        openAfterSave = box.IsChecked();
    }
}
