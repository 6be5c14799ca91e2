// The width, height and resolution fields. The size model is the single truth: a field's text
// reaches it when the field loses the focus, and the fields are then rewritten from it.

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "resources/resource_ids.h"
#include "ui/main/main_dlg.h"
#include "ui/main/messages.h"
#include "ui/main/scope_exit.h"

namespace {

using Ovscale::ResolutionUnit;
using Ovscale::SizeResult;
using Ovscale::SizeUnit;

// The number that a field's text begins with. Pasting is not filtered, so the text can be anything.
// Without decimals it is read as 32 bits, which `Integer` interprets.
template <class Integer>
std::optional<double> ReadNumber(const CString& field) {
    std::string copy = field.GetString();
    char* text = copy.data();
    char* point = std::strchr(text, '.');
    char* end = nullptr;
    if (point && point[1] != '\0') {
        *point = *std::localeconv()->decimal_point;  // the host may have set any locale
        const double value = std::strtod(text, &end);
        return end != text && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }
    errno = 0;
    const auto value = static_cast<Integer>(std::strtol(text, &end, 10));
    return end != text && errno != ERANGE ? std::optional<double>(value) : std::nullopt;
}

uint32_t WholePixels(double pixels) {
    return static_cast<uint32_t>(std::floor(pixels + 0.5));
}

}  // namespace

// Enter in a field commits it by moving the focus, and then presses Save as anywhere else.
bool COvScaleMainDlg::PreTranslateMessage(MSG& message) {
    toolTip.RelayEvent(message);
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        const int id = GetDlgCtrlID(message.hwnd);
        if (id == IDC_WIDTH || id == IDC_HEIGHT || id == IDC_RESOLUTION)
            GetDlgItem(IDOK).SetFocus();
    }
    return CDialog::PreTranslateMessage(message);
}

// A click on the dialog's own surface commits the field that has the focus.
void COvScaleMainDlg::OnLButtonDown() {
    SetFocus();
    Default();
}

// A warning moves the focus about, which must not commit another field.
void COvScaleMainDlg::CommitField(void (COvScaleMainDlg::*apply)()) {
    RunUnlessBusy(killFocusBusy, [&] {
        (this->*apply)();
        UpdateSizeTexts();
    });
}

void COvScaleMainDlg::ApplySide(Side side) {
    const std::optional<SizeUnit> unit = UnitOf(side);
    const CString text = EditOf(side).GetWindowText();
    const std::optional<double> value = ReadNumber<uint32_t>(text);
    // The model rounds pixels differently, and could take an untouched text for a new value.
    if (!unit || !value || text == FormatSideText(*unit, side)) return;

    const bool isWidth = side == Side::Width;
    const SizeResult result =
        isWidth ? sizeModel->SetWidth(*value, *unit) : sizeModel->SetHeight(*value, *unit);
    if (result == SizeResult::Adjusted) {
        ShowMessage(MB_ICONWARNING, isWidth ? Messages::kWidthAdjusted : Messages::kHeightAdjusted);
        EditOf(side).SetFocus();
    }
}

// An unreadable text asks for no resolution at all, and so ends at the lowest.
void COvScaleMainDlg::ApplyResolution() {
    const double value = ReadNumber<int32_t>(resolutionEdit.GetWindowText()).value_or(0);
    const std::optional<int32_t> unit = resolutionUnitList.SelectedData();
    if (!unit) return;

    if (sizeModel->SetResolution(ResolutionUnit{*unit}, value) == SizeResult::Adjusted) {
        ShowMessage(MB_ICONWARNING, Messages::kResolutionAdjusted);
        resolutionEdit.SetFocus();
    }
    OnSelchangeResolutionUnit();
}

void COvScaleMainDlg::OnSelchangeResolutionUnit() {
    if (const std::optional<int32_t> unit = resolutionUnitList.SelectedData()) {
        resolutionEdit.SetWindowText(
            FormatDecimal(sizeModel->GetResolutionDecimal(ResolutionUnit{*unit})));
    }
}

void COvScaleMainDlg::ShowSide(Side side) {
    if (const std::optional<SizeUnit> unit = UnitOf(side)) {
        EditOf(side).allowDecimal = *unit != SizeUnit::Pixels;
        EditOf(side).SetWindowText(FormatSideText(*unit, side));
    }
}

// Both fields, and the caption that tells the size in bytes.
void COvScaleMainDlg::UpdateSizeTexts() {
    ShowSide(Side::Width);
    ShowSide(Side::Height);
    UpdateScaledSize();
}

CString COvScaleMainDlg::FormatSideText(SizeUnit unit, Side side) const {
    const bool isWidth = side == Side::Width;
    if (unit == SizeUnit::Pixels) {
        return CString::Format("%u", isWidth ? TargetSize().width : TargetSize().height);
    }
    return FormatDecimal(isWidth ? sizeModel->GetWidthDecimal(unit)
                                 : sizeModel->GetHeightDecimal(unit));
}

std::optional<SizeUnit> COvScaleMainDlg::UnitOf(Side side) const {
    const auto data = (side == Side::Width ? widthUnitList : heightUnitList).SelectedData();
    return data ? std::optional(SizeUnit{*data}) : std::nullopt;
}

Ovscale::PixelSize COvScaleMainDlg::TargetSize() const {
    return {WholePixels(sizeModel->width), WholePixels(sizeModel->height)};
}

uint64_t COvScaleMainDlg::TargetArea() const {
    const Ovscale::PixelSize size = TargetSize();
    return uint64_t{size.width} * size.height;
}
