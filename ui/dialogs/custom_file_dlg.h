#pragma once

#include "platform/cstring.h"
#include "platform/file_dialog.h"
#include "ui/texts/string_table.h"

// The save dialog, with a check box for opening the saved file in the host. Its filter index is 1
// for JPEG, 2 for TIFF and 3 for BMP.
class CCustomFileDlg : public CFileDialog {
public:
    explicit CCustomFileDlg(const CString& fileName);

    const OvscaleString::CStringTable* table = nullptr;  // borrowed
    bool openAfterSave = true;  // the check box: at the start, and after any way of closing

protected:
    MessageMap GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnDestroy();
};
