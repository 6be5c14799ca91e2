// The main dialog's set-up and teardown, its message map and its message boxes.

#include "ui/main/main_dlg.h"

#include <windows.h>

#include <shellapi.h>

#include <new>

#include "host/system/dialog_font.h"
#include "platform/application.h"
#include "platform/image_list.h"
#include "platform/path.h"
#include "resources/resource_ids.h"
#include "ui/main/layout_rects.h"
#include "ui/main/scope_exit.h"

using OvscaleString::CStringTable;

COvScaleMainDlg::COvScaleMainDlg() : CDialog(IDD_MAIN) {}

MessageMap COvScaleMainDlg::GetMessageMap() const {
    using Self = COvScaleMainDlg;
    static const MessageEntry kMap[] = {
        OnMessage(WM_PAINT, &Self::OnPaint),
        OnMessage(WM_DESTROY, &Self::OnDestroy),
        OnMessage(WM_LBUTTONDOWN, &Self::OnLButtonDown),
        OnControl(IDOK, BN_CLICKED, &Self::OnSave),
        OnControl(IDC_HELP_BUTTON, BN_CLICKED, &Self::OnHelp),
        OnControl(IDC_CONSTRAIN, BN_CLICKED, &Self::OnClickedConstrain),
        OnControl(IDC_CUSTOM_SIZE, BN_CLICKED, &Self::OnClickedCustomSize),
        OnControl(IDC_PAPER_SIZE, BN_CLICKED, &Self::OnClickedPaperSize),
        OnControl(IDC_WIDTH, EN_KILLFOCUS, &Self::OnKillfocusWidth),
        OnControl(IDC_HEIGHT, EN_KILLFOCUS, &Self::OnKillfocusHeight),
        OnControl(IDC_RESOLUTION, EN_KILLFOCUS, &Self::OnKillfocusResolution),
        OnControl(IDC_PAPER_LIST, CBN_SELCHANGE, &Self::OnSelchangePaperList),
        OnControl(IDC_EDGE_LEVEL, CBN_SELCHANGE, &Self::OnSelchangeEdgeLevel),
        OnControl(IDC_NOISE_LEVEL, CBN_SELCHANGE, &Self::OnSelchangeNoiseLevel),
        OnControl(IDC_WIDTH_UNIT, CBN_SELCHANGE, &Self::OnSelchangeWidthUnit),
        OnControl(IDC_HEIGHT_UNIT, CBN_SELCHANGE, &Self::OnSelchangeHeightUnit),
        OnControl(IDC_RESOLUTION_UNIT, CBN_SELCHANGE, &Self::OnSelchangeResolutionUnit),
        OnControl(IDC_SOURCE_WIDTH_UNIT, CBN_SELCHANGE, &Self::OnSelchangeSourceWidthUnit),
        OnControl(IDC_SOURCE_HEIGHT_UNIT, CBN_SELCHANGE, &Self::OnSelchangeSourceHeightUnit),
        OnControl(IDC_SOURCE_RESOLUTION_UNIT, CBN_SELCHANGE,
                  &Self::OnSelchangeSourceResolutionUnit),
    };
    return kMap;
}

void COvScaleMainDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_PAPER_LIST, paperList);
    DDX_Control(exchange, IDC_EDGE_LEVEL, edgeLevelList);
    DDX_Control(exchange, IDC_NOISE_LEVEL, noiseLevelList);
    DDX_Control(exchange, IDC_WIDTH_UNIT, widthUnitList);
    DDX_Check(exchange, IDC_CONSTRAIN, constrain);
    DDX_Radio(exchange, IDC_CUSTOM_SIZE, sizeMode);
    DDX_Control(exchange, IDC_WIDTH, widthEdit);
    DDX_Control(exchange, IDC_HEIGHT, heightEdit);
    DDX_Control(exchange, IDC_RESOLUTION, resolutionEdit);
    DDX_Control(exchange, IDC_HEIGHT_UNIT, heightUnitList);
    DDX_Control(exchange, IDC_RESOLUTION_UNIT, resolutionUnitList);
    DDX_Control(exchange, IDC_SOURCE_RESOLUTION_UNIT, sourceResolutionUnitList);
}

bool COvScaleMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ResizeClient(Width(LayoutRects::kClient), Height(LayoutRects::kClient));
    CenterWindow();
    SetWindowText("Ampliven");
    CreateChainIcons();
    if (!CreateSizeModel()) {
        EndDialog(IDCANCEL);
        return false;
    }
    CreateFonts();
    stringTable = OvscaleString::CreateStringTable(languageId);
    LayoutControls();

    resolutionEdit.allowDecimal = true;
    resolutionEdit.maxIntegerDigits = 5;
    resolutionEdit.maxFractionDigits = 1;
    widthEdit.SetWindowText(FormatSideText(Ovscale::SizeUnit::Pixels, Side::Width));
    heightEdit.SetWindowText(FormatSideText(Ovscale::SizeUnit::Pixels, Side::Height));
    FillPaperList();
    ShowResolution();
    FillEffectLists();
    FillUnitLists();
    CreateToolTips();
    EnableSizeControls();
    LoadSettings();
    setUpFinished = true;
    return true;
}

void COvScaleMainDlg::OnDestroy() {
    CDialog::OnDestroy();
    font12.reset();
    font11.reset();
    chainIconDark.reset();
    chainIconGrey.reset();
    toolTip.DestroyWindow();
    // Lists that were never filled would wipe out the stored choices.
    if (setUpFinished) SaveSettings();
}

void COvScaleMainDlg::OnHelp() {
    const CString module = ModulePath(ModuleInstance());
    const CString page = FolderOf(module) + "HELP\\index.html";
    if (module.IsEmpty() || page.GetLength() >= MAX_PATH) return;
    ShellExecuteA(Handle(), "open", page.GetString(), nullptr, nullptr, SW_SHOW);
}

void COvScaleMainDlg::CreateChainIcons() {
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    CImageList images(Width(LayoutRects::kChainIcon), Height(LayoutRects::kChainIcon), 2);
    images.Add(LoadModuleBitmap(IDB_CHAIN_DARK).get(), kWhite);
    images.Add(LoadModuleBitmap(IDB_CHAIN_GREY).get(), kWhite);
    chainIconDark = images.GetIcon(0);
    chainIconGrey = images.GetIcon(1);
}

bool COvScaleMainDlg::CreateSizeModel() {
    try {
        sizeModel = std::make_unique<Ovscale::SizeModel>(sourceInfo.biWidth, sourceInfo.biHeight,
                                                         sourceResolution);
    } catch (const std::bad_alloc&) {
        return false;
    }
    sizeModel->SetWidth(sourceInfo.biWidth, Ovscale::SizeUnit::Pixels);
    sizeModel->SetHeight(sourceInfo.biHeight, Ovscale::SizeUnit::Pixels);
    return true;
}

void COvScaleMainDlg::CreateFonts() {
    font12 = CreateDialogFont(12, Handle(), DialogFontFace(languageId));
    font11 = CreateDialogFont(11, Handle(), DialogFontFace(languageId));
}

void COvScaleMainDlg::CreateToolTips() {
    toolTip.Create(*this);
    if (!stringTable) return;
    toolTip.SetFont(font12.get());
    toolTip.AddTool(paperList, stringTable->GetTipText("Tip_SelectPaper"));
    toolTip.AddTool(edgeLevelList, stringTable->GetTipText("Tip_SelectEdgeReinforcement"));
    toolTip.AddTool(noiseLevelList, stringTable->GetTipText("Tip_SelectNoiseRemove"));
    toolTip.Activate(true);
}

CString COvScaleMainDlg::Text(OvscaleString::Lookup lookup, const char* key,
                              const char* fallback) const {
    return OvscaleString::TextOr(stringTable.get(), lookup, key, fallback);
}

CString COvScaleMainDlg::MainText(const char* key, const char* fallback) const {
    return Text(&CStringTable::GetMainText, key, fallback);
}

// A message that comes up while another is shown is dropped.
void COvScaleMainDlg::ShowMessage(UINT type, const OvscaleString::Message& message) {
    RunUnlessBusy(messageBoxOpen,
                  [&] { ShowMessageBox(MessageText(stringTable.get(), message), type); });
}

bool COvScaleMainDlg::Confirm(const OvscaleString::Message& question, UINT defaultButton) const {
    return ShowMessageBox(MessageText(stringTable.get(), question),
                          MB_OKCANCEL | MB_ICONWARNING | defaultButton) != IDCANCEL;
}
