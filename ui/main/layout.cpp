// The places and captions of the main dialog's controls.

#include <array>

#include "resources/resource_ids.h"
#include "ui/main/layout_rects.h"

using OvscaleString::CStringTable;

void COvScaleMainDlg::LayoutControls() {
    struct Control {
        int id;
        RECT rect;
        const char* key = nullptr;  // of its caption, if that is fixed
        const char* fallback = nullptr;
        OvscaleString::Lookup lookup = &CStringTable::GetMainText;
    };
    static constexpr Control kControls[] = {
        {IDC_SOURCE_GROUP, LayoutRects::kSourceGroup},
        {IDC_SOURCE_WIDTH_UNIT, LayoutRects::kSourceWidthUnit},
        {IDC_SOURCE_HEIGHT_UNIT, LayoutRects::kSourceHeightUnit},
        {IDC_SOURCE_RESOLUTION_UNIT, LayoutRects::kSourceResolutionUnit},
        {IDC_TARGET_GROUP, LayoutRects::kTargetGroup},
        {IDC_CUSTOM_SIZE, LayoutRects::kCustomSize, "Main_CustomSize", "Image size"},
        {IDC_WIDTH, LayoutRects::kWidth},
        {IDC_HEIGHT, LayoutRects::kHeight},
        {IDC_PAPER_SIZE, LayoutRects::kPaperSize, "Main_PaperSize", "Page size"},
        {IDC_PAPER_LIST, LayoutRects::kPaperList},
        {IDC_WIDTH_UNIT, LayoutRects::kWidthUnit},
        {IDC_HEIGHT_UNIT, LayoutRects::kHeightUnit},
        {IDC_CONSTRAIN, LayoutRects::kConstrain, "Main_FixFinenessRatio",
         "Constrain Image Proportions"},
        {IDC_RESOLUTION, LayoutRects::kResolution},
        {IDC_RESOLUTION_UNIT, LayoutRects::kResolutionUnit},
        {IDC_EFFECTS_GROUP, LayoutRects::kEffectsGroup, "Main_Patameter", "Effects"},
        {IDC_NOISE_LEVEL, LayoutRects::kNoiseLevel},
        {IDC_EDGE_LEVEL, LayoutRects::kEdgeLevel},
        {IDCANCEL, LayoutRects::kCancel, "General_Cancel", "Cancel", &CStringTable::GetGeneralText},
        {IDOK, LayoutRects::kSave, "Main_Save", "Save"},
        {IDC_HELP_BUTTON, LayoutRects::kHelp, "Main_Help", "Help"},
    };
    for (const Control& control : kControls) {
        const WindowRef window = GetDlgItem(control.id);
        window.Place(control.rect, font12.get());
        if (control.key) window.SetWindowText(Text(control.lookup, control.key, control.fallback));
    }

    const uint64_t sourceArea = uint64_t{sizeModel->sourceWidth} * sizeModel->sourceHeight;
    GetDlgItem(IDC_SOURCE_GROUP)
        .SetWindowText(MainText("Main_OriginalSize_Colon", "Original image size:") +
                       FormatByteSize(sourceArea * kPlanes));
    // Without a table the template's caption stays until the size changes.
    if (stringTable) UpdateScaledSize();
}

void COvScaleMainDlg::ShowResolution() {
    resolutionEdit.SetWindowText(
        FormatDecimal(sizeModel->GetResolutionDecimal(Ovscale::ResolutionUnit::PixelsPerInch)));
    UpdateData(false);
}

void COvScaleMainDlg::UpdateScaledSize() {
    GetDlgItem(IDC_TARGET_GROUP)
        .SetWindowText(MainText("Main_NewSize_Colon", "Scaled image size:") +
                       FormatByteSize(TargetArea() * kPlanes));
    // A group box does not erase what a longer caption has left behind.
    Invalidate(LayoutRects::kTargetCaption);
}

// With a point, whatever locale the host has set.
CString COvScaleMainDlg::FormatDecimal(const Ovscale::DecimalValue& value) {
    return CString::Format("%d.%0*d", value.integerPart, value.digits, value.fraction);
}

CString COvScaleMainDlg::FormatByteSize(uint64_t bytes) const {
    struct Unit {
        const char* key;
        const char* fallback;
    };
    constexpr std::array<Unit, 4> kUnits = {
        {{"Unit_Byte", "bytes"}, {"Unit_Kiro", "K"}, {"Unit_Mega", "M"}, {"Unit_Giga", "G"}}};
    constexpr double kStep = 1024;

    auto value = static_cast<double>(bytes);
    size_t unit = 0;
    for (; value > kStep && unit + 1 < kUnits.size(); ++unit) {
        value /= kStep;
    }
    return FormatDecimal(Ovscale::DecimalValue::Rounded(value, 2)) +
           Text(&CStringTable::GetUnitText, kUnits[unit].key, kUnits[unit].fallback);
}
