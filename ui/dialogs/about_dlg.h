#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/device_context.h"
#include "platform/dialog.h"
#include "platform/handles.h"
#include "ui/texts/string_table.h"

// The about box: a picture with the version and the copyright line drawn on it. It has no
// controls; Enter, Esc and the close box end it.
class COvscaleAboutDlg : public CDialog {
public:
    COvscaleAboutDlg();

    int32_t languageId = OvscaleString::kEnglish;

protected:
    MessageMap GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnDestroy();
    void OnPaint();

    void LoadCopyrightText();
    bool DrawBackground(CDC& dc) const;

    UniqueFont copyrightFont;
    UniqueFont textFont;
    CString versionText;
    std::vector<wchar_t> copyrightText;  // with its terminator; empty when there is none
    std::unique_ptr<OvscaleString::CStringTable> table;
};

// "Ver. 1.0.0" from the module's version resource; empty when that cannot be read.
void GetModuleVersionText(CString& text);
