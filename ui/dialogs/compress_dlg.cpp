/*
 * Asks for the JPEG quality or the TIFF compression in one dialog, which shows the controls of its
 * kind and hides the rest. For JPEG the slider, the number field and the preset list show the same
 * quality, and a change in one is passed on to the others. The slider holds the value that counts:
 * it is read when the window is destroyed and then stored. Settings are loaded only after all
 * controls are filled and placed.
 */
#include "ui/dialogs/compress_dlg.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "host/system/dialog_font.h"
#include "host/system/registry.h"
#include "platform/device_context.h"
#include "resources/resource_ids.h"

using OvscaleString::CStringTable;

namespace {

// Client pixels.
namespace LayoutRects {

// The client area and the two buttons that move with it; the other rectangles are the same for
// both frames.
struct Frame {
    RECT client;
    RECT ok;
    RECT cancel;
};
constexpr Frame kJpegFrame{{0, 0, 424, 166}, {245, 138, 323, 161}, {328, 138, 406, 161}};
constexpr Frame kOtherFrame{{0, 0, 341, 141}, {175, 113, 253, 136}, {258, 113, 336, 136}};

constexpr RECT kQualityLabel{20, 22, 117, 44};
constexpr RECT kCompressionLabel{20, 22, 140, 44};
constexpr RECT kSmallFileLabel{20, 63, 120, 80};
constexpr RECT kLargeFileLabel{328, 63, 406, 80};
constexpr RECT kQualityEdit{122, 22, 162, 44};
constexpr RECT kPresetList{170, 22, 406, 257};  // with its open list
constexpr RECT kSlider{52, 82, 373, 115};
constexpr RECT kTiffNone{77, 47, 336, 62};
constexpr RECT kTiffLzw{77, 67, 336, 82};

// Every kind except JPEG gets the smaller frame.
constexpr const Frame& FrameFor(CompressionKind kind) {
    return kind == CompressionKind::Jpeg ? kJpegFrame : kOtherFrame;
}

}  // namespace LayoutRects

constexpr int kMaxQuality = 100;
constexpr int kDefaultQuality = 50;
constexpr int kTickStep = 10;

// A preset covers a band of qualities but sets one value inside it. A quality of 20 still shows
// the lowest preset and 21 the next, while picking that next one sets 30.
struct Preset {
    const char* key;
    const char* fallback;
    int quality;
    int bandEnd;  // the highest quality that selects it
};
// The bands must rise and the last must end at the maximum, because the search for a band has no
// other stop.
constexpr Preset kPresets[] = {
    {"Jpeg_Lowest", "Lowest (most compression)", 10, 20},
    {"Jpeg_Low", "Low", 30, 40},
    {"Jpeg_Middle", "Medium", 50, 60},
    {"Jpeg_High", "High", 70, 80},
    {"Jpeg_Highest", "Maximum (least compression)", 90, kMaxQuality},
};

constexpr OvscaleString::Message kAreaTooLarge{"Error_EnlargedSizeOutside_InTiffOption_Main",
                                               "The set image size is over the limit.",
                                               "Error_EnlargedSizeOutside_InTiffOption_Sub", ""};

constexpr char kQualitySetting[] = "COMPRESSION";
constexpr char kLzwSetting[] = "COMPRESMETHOD";  // stored settings have this spelling

// A pasted number too long for an int saturates; it must not wrap round into the range.
std::optional<int> ReadInteger(const CString& text) {
    char* end = nullptr;
    const int number = std::strtol(text.GetString(), &end, 10);
    // No digits were read, as in an empty field or a lone minus sign. Text after the number is
    // ignored, so "12x" reads as 12.
    if (end == text.GetString()) return std::nullopt;
    return number;
}

}  // namespace

// The table is only borrowed and must outlive the dialog. It may be null; the fallback texts are
// then used.
CCompressDlg::CCompressDlg(CompressionKind kind, const CStringTable* table, const CWnd* parent)
    : CDialog(IDD_COMPRESS, parent), kind(kind), table(table) {}

MessageMap CCompressDlg::GetMessageMap() const {
    static const MessageEntry kMap[] = {
        OnMessage(WM_DESTROY, &CCompressDlg::OnDestroy),
        OnMessage(WM_HSCROLL, &CCompressDlg::OnHScroll),
        OnControl(IDC_QUALITY_PRESET, CBN_SELCHANGE, &CCompressDlg::OnSelchangePreset),
        OnControl(IDC_QUALITY_EDIT, EN_CHANGE, &CCompressDlg::OnChangeQuality),
        OnControl(IDC_QUALITY_EDIT, EN_UPDATE, &CCompressDlg::OnUpdateQuality),
        OnMessage(WM_PAINT, &CCompressDlg::OnPaint),
    };
    return kMap;
}

CSliderCtrl CCompressDlg::Slider() const {
    return GetDlgItem<CSliderCtrl>(IDC_QUALITY_SLIDER);
}

CComboBox CCompressDlg::Presets() const {
    return GetDlgItem<CComboBox>(IDC_QUALITY_PRESET);
}

// Answers only for the compression family. The OK and Cancel captions belong to the general family
// and need their own lookup.
CString CCompressDlg::Text(const char* key, const char* fallback) const {
    return TextOr(table, &CStringTable::GetCompressionText, key, fallback);
}

bool CCompressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const RECT& client = LayoutRects::FrameFor(kind).client;
    ResizeClient(Width(client), Height(client));
    CenterWindow();
    if (kind == CompressionKind::Jpeg) SetWindowText(Text("Jpeg_Title", "JPEG Options"));
    if (kind == CompressionKind::Tiff) SetWindowText(Text("Tiff_Title", "TIFF Options"));
    // The fonts must exist before the controls are set up, since placing a control hands it its
    // font.
    font12 = CreateDialogFont(12, handle, DialogFontFace(languageId));
    font11 = CreateDialogFont(11, handle, DialogFontFace(languageId));

    SetUpQualityControls();
    SetUpButtons();
    ShowControlsForKind();
    LoadSettings();
    return true;
}

void CCompressDlg::SetUpQualityControls() {
    const CSliderCtrl slider = Slider();
    slider.SetRange(0, kMaxQuality);
    for (int tick = 0; tick <= kMaxQuality; tick += kTickStep) {
        slider.SetTic(tick);
    }
    slider.SetPos(kDefaultQuality);
    slider.Place(LayoutRects::kSlider, font12.get(), true);

    GetDlgItem(IDC_QUALITY_EDIT).Place(LayoutRects::kQualityEdit, font12.get(), true);

    const CComboBox presets = Presets();
    for (const Preset& preset : kPresets) {
        // Each item carries its quality as data. Items must stay in the order of the table,
        // because the band search selects by table index.
        presets.AddItem(Text(preset.key, preset.fallback), preset.quality);
    }
    presets.Place(LayoutRects::kPresetList, font12.get(), true);
    SetQualityValue(kDefaultQuality);
}

void CCompressDlg::SetUpButtons() {
    const auto setUp = [this](int id, const CString& caption, const RECT& rect) {
        const WindowRef button = GetDlgItem(id);
        button.SetWindowText(caption);
        button.Place(rect, font12.get(), true);
    };
    const LayoutRects::Frame& frame = LayoutRects::FrameFor(kind);
    constexpr OvscaleString::Lookup kGeneral = &CStringTable::GetGeneralText;
    setUp(IDC_TIFF_NONE, Text("Tiff_None", "None"), LayoutRects::kTiffNone);
    setUp(IDC_TIFF_LZW, Text("Tiff_Lzw", "LZW"), LayoutRects::kTiffLzw);
    setUp(IDOK, TextOr(table, kGeneral, "General_OK", "OK"), frame.ok);
    setUp(IDCANCEL, TextOr(table, kGeneral, "General_Cancel", "Cancel"), frame.cancel);
    // A starting choice, which the stored setting replaces for TIFF.
    SetLzw(false);
}

// A kind that is neither JPEG nor TIFF ends up with both groups hidden.
void CCompressDlg::ShowControlsForKind() const {
    for (const int id : {IDC_QUALITY_EDIT, IDC_QUALITY_PRESET, IDC_QUALITY_SLIDER}) {
        GetDlgItem(id).ShowWindow(kind == CompressionKind::Jpeg ? SW_SHOW : SW_HIDE);
    }
    for (const int id : {IDC_TIFF_NONE, IDC_TIFF_LZW}) {
        GetDlgItem(id).ShowWindow(kind == CompressionKind::Tiff ? SW_SHOW : SW_HIDE);
    }
}

// A stored quality is not checked: the slider and the field each bring it into range.
void CCompressDlg::LoadSettings() {
    const UniqueKey key = OpenSettingsKey(KeyUse::Load);
    if (kind == CompressionKind::Jpeg) {
        const int quality = ReadSetting(key.get(), kQualitySetting, kDefaultQuality);
        Slider().SetPos(quality);
        SetQualityValue(quality);
    }
    if (kind == CompressionKind::Tiff) SetLzw(ReadSetting(key.get(), kLzwSetting, 0) != 0);
}

// Writes the member value and not the controls, so it must run after that value has been read from
// them.
void CCompressDlg::SaveSettings() const {
    const UniqueKey key = OpenSettingsKey(KeyUse::Save);
    if (kind == CompressionKind::Jpeg) WriteRegistryDword(key.get(), kQualitySetting, value);
    if (kind == CompressionKind::Tiff) WriteRegistryDword(key.get(), kLzwSetting, value);
}

// Leaves the slider alone: the callers either set it themselves or are answering its move.
void CCompressDlg::SetQualityValue(int quality) {
    WriteQualityField(quality);
    SelectPresetBand(quality);
}

void CCompressDlg::WriteQualityField(int quality) {
    // Setting the text sends EN_CHANGE before the call returns. The flag makes that handler ignore
    // it, or the program's own write would be treated as typing and set the slider and the preset
    // again. EN_UPDATE is not held back, so the range is still enforced.
    updating = true;
    GetDlgItem(IDC_QUALITY_EDIT).SetWindowText(CString::Format("%d", quality));
    updating = false;
}

void CCompressDlg::SelectPresetBand(int quality) const {
    // Keeps the search inside the table; a quality above the last band would run past its end.
    if (quality < 0 || quality > kMaxQuality) return;
    int index = 0;
    // For 85 the ends 20, 40, 60 and 80 are passed, which leaves index 4, the highest preset.
    while (quality > kPresets[index].bandEnd) {
        ++index;
    }
    Presets().SetCurSel(index);
}

// Both buttons are set because a check made by the program does not clear the other one in the
// group.
void CCompressDlg::SetLzw(bool lzw) const {
    GetDlgItem<CButton>(IDC_TIFF_NONE).SetCheck(!lzw);
    GetDlgItem<CButton>(IDC_TIFF_LZW).SetCheck(lzw);
}

bool CCompressDlg::IsLzw() const {
    return !GetDlgItem<CButton>(IDC_TIFF_NONE).IsChecked();
}

void CCompressDlg::OnHScroll() {
    // A hidden slider belongs to another kind, and its position means nothing there.
    if (const CSliderCtrl slider = Slider(); slider.IsWindowVisible()) {
        SetQualityValue(slider.GetPos());
    }
    Default();
}

void CCompressDlg::OnSelchangePreset() {
    // Empty when nothing is selected; the field and the slider then keep their values.
    const std::optional<int32_t> quality = Presets().SelectedData();
    if (!quality) return;
    // Writes only the field, as the list already shows the chosen preset.
    WriteQualityField(*quality);
    Slider().SetPos(*quality);
}

// Follows what the user types. The field itself is not written here, so the caret stays where it
// is.
void CCompressDlg::OnChangeQuality() {
    if (updating) return;
    const std::optional<int> quality = ReadInteger(GetDlgItem(IDC_QUALITY_EDIT).GetWindowText());
    // While the field is empty the slider keeps the last number, and that is what would be stored.
    if (!quality) return;
    Slider().SetPos(*quality);
    SelectPresetBand(*quality);
}

// Corrects the field before it is drawn. Each correction comes back here and then needs none.
void CCompressDlg::OnUpdateQuality() {
    const WindowRef field = GetDlgItem(IDC_QUALITY_EDIT);
    const CString text = field.GetWindowText();
    const std::optional<int> quality = ReadInteger(text);
    if (!quality) return;

    if (*quality <= 0) {
        // The comparison ends the recursion: writing "0" raises this same notification again.
        if (text != "0") field.SetWindowText("0");
    } else if (*quality > kMaxQuality) {
        // The corrected 100 is not above the limit, so the nested call changes nothing.
        field.SetWindowText(CString::Format("%d", kMaxQuality));
    } else if (const size_t zeros = std::strspn(text.GetString(), "0"); zeros > 0) {
        // "007" has two leading zeros and becomes "7". A text of zeros alone has been reduced to
        // "0" by the first branch.
        const CString shortened = text.GetString() + zeros;
        field.SetWindowText(shortened);
        // Setting the text moves the caret to the start; this puts it back at the end for the next
        // digit.
        field.Send(EM_SETSEL, shortened.GetLength(), shortened.GetLength());
    }
}

void CCompressDlg::OnOK() {
    // Both sides are widened before the product: 300000 x 225000 does not fit in 32 bits.
    const uint64_t area = static_cast<uint64_t>(targetWidth) * static_cast<uint64_t>(targetHeight);
    // Compressed and uncompressed TIFF have separate limits. When one is exceeded the dialog stays
    // open, so the user can choose the other method or cancel.
    if (kind == CompressionKind::Tiff && area > (IsLzw() ? kMaxLzwArea : kMaxUncompressedArea)) {
        ShowMessageBox(MessageText(table, kAreaTooLarge), MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}

// Runs however the dialog ends, so the choice is stored after Cancel as well. The child controls
// still exist during WM_DESTROY and can be read here. The value is the quality for JPEG, 1 or 0
// for TIFF with or without LZW, and 0 for other kinds.
void CCompressDlg::OnDestroy() {
    CDialog::OnDestroy();
    value = 0;
    if (kind == CompressionKind::Jpeg) value = Slider().GetPos();
    if (kind == CompressionKind::Tiff) value = IsLzw();
    font12.reset();
    font11.reset();
    SaveSettings();
}

// The labels are painted and are not controls, so only those of the current kind are drawn.
void CCompressDlg::OnPaint() {
    CPaintDC dc(*this);
    dc.SetBkMode(TRANSPARENT);
    const auto draw = [&dc](const UniqueFont& font, const CString& text, const RECT& rect,
                            UINT alignment) {
        // The named object keeps the font selected until the text is drawn.
        const auto selection = dc.Select(font.get());
        // In a fixed-pitch face the Japanese "large file" is wider than its rectangle.
        dc.DrawText(text, rect, alignment | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    };
    using namespace LayoutRects;
    if (kind == CompressionKind::Jpeg) {
        draw(font12, Text("Jpeg_Quality_Colon", "Image Quality:"), kQualityLabel, DT_VCENTER);
        draw(font11, Text("Jpeg_FileSizeSmall", "small file"), kSmallFileLabel, DT_LEFT);
        draw(font11, Text("Jpeg_FileSizeLarge", "large file"), kLargeFileLabel, DT_RIGHT);
    }
    if (kind == CompressionKind::Tiff) {
        draw(font12, Text("Save_Compression_Colon", "Image compression: "), kCompressionLabel,
             DT_LEFT);
    }
}
