// What the main dialog draws itself: the labels, the source's values, the note, the line and the
// chain icon.

#include "resources/resource_ids.h"
#include "ui/main/layout_rects.h"

namespace {

using Ovscale::SizeUnit;

// DT_NOPREFIX keeps an ampersand in a text from turning into an underline.
constexpr UINT kNoteFormat = DT_WORDBREAK | DT_NOPREFIX;
// DT_VCENTER has an effect only together with DT_SINGLELINE.
constexpr UINT kValueFormat = kNoteFormat | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kLabelFormat = kValueFormat | DT_RIGHT;

struct Label {
    RECT rect;
    const char* key;
    const char* fallback;
};

}  // namespace

// Both painters rely on the transparent background and on font12 being selected here; only the
// paper note changes the font.
void COvScaleMainDlg::OnPaint() {
    CPaintDC dc(*this);
    dc.SetBkMode(TRANSPARENT);
    const auto font = dc.Select(font12.get());
    PaintSourceValues(dc);
    PaintTargetLabels(dc);

    // The icon depends on constrain and on the size mode, so each handler that changes one of them
    // must invalidate kChainIcon.
    if (constrain && chainIconDark && chainIconGrey) {
        const bool custom = GetDlgItem<CButton>(IDC_CUSTOM_SIZE).IsChecked();
        dc.DrawIcon((custom ? chainIconDark : chainIconGrey).get(), LayoutRects::kChainIcon);
    }
}

void COvScaleMainDlg::PaintSourceValues(CDC& dc) const {
    static constexpr Label kLabels[] = {
        {LayoutRects::kSourceWidthLabel, "MainWidth_Colon", "幅 :"},
        {LayoutRects::kSourceHeightLabel, "Main_Height_Colon", "高さ :"},
        {LayoutRects::kSourceResolutionLabel, "Main_Resolution_Colon", "解像度 :"},
    };
    for (const Label& label : kLabels) {
        dc.DrawText(MainText(label.key, label.fallback), label.rect, kLabelFormat);
    }

    // The shown resolution keeps to the model's limits; the lengths follow the host's own.
    const Ovscale::SizeModel source(sourceInfo.biWidth, sourceInfo.biHeight, sourceResolution);
    // The host's resolution counts unless it is zero or negative; then the model's own stands in.
    // 3000 pixels at 300 per inch make 10 inches.
    const double resolution = sourceResolution > 0 ? sourceResolution : source.resolution;
    const auto sideText = [&](int pixels, int listId) {
        // The unit is read from its list at each paint. That is why the unit handlers below only
        // invalidate a rectangle and store nothing.
        const SizeUnit unit{GetDlgItem<CComboBox>(listId).SelectedData().value_or(CB_ERR)};
        // Pixels are whole numbers and shown as such; other units are rounded to one decimal.
        if (unit == SizeUnit::Pixels) return CString::Format("%d", pixels);
        return FormatDecimal(
            Ovscale::DecimalValue::Rounded(PixelsToUnit(pixels, resolution, unit), 1));
    };
    dc.DrawText(sideText(sourceInfo.biWidth, IDC_SOURCE_WIDTH_UNIT), LayoutRects::kSourceWidthValue,
                kValueFormat);
    dc.DrawText(sideText(sourceInfo.biHeight, IDC_SOURCE_HEIGHT_UNIT),
                LayoutRects::kSourceHeightValue, kValueFormat);

    // With nothing selected, unit number 0 is used.
    const Ovscale::ResolutionUnit unit{sourceResolutionUnitList.SelectedData().value_or(0)};
    dc.DrawText(FormatDecimal(source.GetResolutionDecimal(unit)),
                LayoutRects::kSourceResolutionValue, kValueFormat);
}

void COvScaleMainDlg::PaintTargetLabels(CDC& dc) const {
    static constexpr Label kLabels[] = {
        {LayoutRects::kWidthLabel, "MainWidth_Colon", "Width: "},
        {LayoutRects::kHeightLabel, "Main_Height_Colon", "Height: "},
        {LayoutRects::kResolutionLabel, "Main_Resolution_Colon", "Resolution:"},
        {LayoutRects::kNoiseLabel, "Main_NoiseRemove_Colon", "Noise Reduction:"},
        {LayoutRects::kEdgeLabel, "Main_EdgeReinforcement_Colon", "Accented Edges:"},
    };
    for (const Label& label : kLabels) {
        dc.DrawText(MainText(label.key, label.fallback), label.rect, kLabelFormat);
    }

    // Replaces font12 for the note, so the labels have to be drawn before this point.
    const auto font = dc.Select(font11.get());
    dc.DrawText(
        MainText("Main_PaperSizeMessage", "Image size wil be scaled to fit the page size above."),
        LayoutRects::kPaperNote, kNoteFormat);

    // Declared before the selection and therefore destroyed after it, since GDI does not delete a
    // pen that is still selected into a device context. Making it anew at each paint also picks up
    // a changed system colour.
    const UniquePen linePen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_INACTIVEBORDER)));
    const auto pen = dc.Select(linePen.get());
    dc.DrawLine(LayoutRects::kSeparator);
}

// Source units affect only the display: neither the size model nor the target's fields are
// touched, and OnPaint works out the new text.
void COvScaleMainDlg::OnSelchangeSourceWidthUnit() {
    Invalidate(LayoutRects::kSourceWidthValue);
}

void COvScaleMainDlg::OnSelchangeSourceHeightUnit() {
    Invalidate(LayoutRects::kSourceHeightValue);
}

void COvScaleMainDlg::OnSelchangeSourceResolutionUnit() {
    Invalidate(LayoutRects::kSourceResolutionValue);
}
