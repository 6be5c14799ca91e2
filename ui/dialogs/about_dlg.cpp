#include "ui/dialogs/about_dlg.h"

#include <windows.h>

#include <new>

#include "host/system/dialog_font.h"
#include "platform/application.h"
#include "resources/resource_ids.h"

namespace {

constexpr SIZE kPictureSize{385, 300};
// Both text rectangles are client pixels, measured on the picture of 385 x 300.
constexpr RECT kVersionRect{53, 140, 122, 153};
constexpr RECT kCopyrightRect{17, 280, 366, 297};
constexpr COLORREF kTextColour = RGB(120, 120, 120);
constexpr UINT kTextFormat = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
constexpr int kFontHeight = 12;
constexpr char kCopyrightKey[] = "About_Copyright";

}  // namespace

COvscaleAboutDlg::COvscaleAboutDlg() : CDialog(IDD_ABOUT) {}

MessageMap COvscaleAboutDlg::GetMessageMap() const {
    static const MessageEntry kMap[] = {
        OnMessage(WM_DESTROY, &COvscaleAboutDlg::OnDestroy),
        OnMessage(WM_PAINT, &COvscaleAboutDlg::OnPaint),
    };
    return kMap;
}

bool COvscaleAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Resizing comes first, so that the final size is what gets centred.
    ResizeClient(kPictureSize.cx, kPictureSize.cy);
    CenterWindow();
    copyrightFont = CreateDialogFont(kFontHeight, handle, DialogFontFace(languageId));
    textFont = CreateDialogFont(kFontHeight, handle, DialogFontFace(languageId));
    table = OvscaleString::CreateStringTable(languageId);
    if (table) LoadCopyrightText();
    GetModuleVersionText(versionText);
    return true;
}

// Asks for the size first, terminator included, and then fills the buffer. If memory runs out the
// text stays empty, and the dialog opens without that line.
void COvscaleAboutDlg::LoadCopyrightText() {
    int count = 0;
    table->GetAboutTextW(kCopyrightKey, nullptr, &count);
    try {
        copyrightText.resize(count);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (count > 0) table->GetAboutTextW(kCopyrightKey, copyrightText.data(), &count);
}

void COvscaleAboutDlg::OnDestroy() {
    CDialog::OnDestroy();
    copyrightFont.reset();
    textFont.reset();
    table.reset();
    copyrightText.clear();
}

void COvscaleAboutDlg::OnPaint() {
    CPaintDC dc(*this);
    DrawBackground(dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kTextColour);

    const auto versionSelection = dc.Select(textFont.get());
    dc.DrawText(versionText, kVersionRect, kTextFormat);
    if (copyrightText.empty()) return;
    const auto copyrightSelection = dc.Select(copyrightFont.get());
    // The text is passed without a length, so it depends on the stored terminator.
    dc.DrawWideText(copyrightText.data(), kCopyrightRect, kTextFormat | DT_RIGHT);
}

bool COvscaleAboutDlg::DrawBackground(CDC& dc) const {
    // The temporary bitmap lives until the end of this statement, long enough for the drawing.
    return dc.DrawBitmap(LoadModuleBitmap(IDB_ABOUT).get(), GetClientRect());
}

void GetModuleVersionText(CString& text) {
    text = "";
    const CString path = ModulePath(ModuleInstance());
    DWORD unused = 0;
    // The size is 0 when there is no version resource. The query below returns a pointer into this
    // block, so the block must outlive it.
    std::vector<BYTE> block(GetFileVersionInfoSizeA(path.GetString(), &unused));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!block.empty() && GetFileVersionInfoA(path.GetString(), 0, block.size(), block.data()) &&
        VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) &&
        length > 0 && fixed->dwSignature == VS_FFI_SIGNATURE) {
        // Each half of the two words is one part: 0x00010002 and 0x00030004 give "Ver. 1.2.3", and
        // the fourth part is dropped.
        text = CString::Format("Ver. %d.%d.%d", HIWORD(fixed->dwFileVersionMS),
                               LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS));
    }
}
