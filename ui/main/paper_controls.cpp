// The choice between a custom size and a paper, the paper list and the proportions box.

#include "resources/resource_ids.h"
#include "ui/main/layout_rects.h"
#include "ui/main/messages.h"

using Ovscale::Paper;
using Ovscale::SizeResult;

void COvScaleMainDlg::OnSelchangePaperList() {
    const std::optional<Paper> paper = SelectedPaper();
    if (!paper) return;

    // The model is asked first and the list follows its answer: only a paper taken unchanged is
    // remembered, and any other result puts the list back on lastPaperIndex.
    const SizeResult result = sizeModel->ApplyPaper(*paper);
    if (result == SizeResult::Adjusted || result.IsFailure()) {
        ShowMessage(MB_ICONERROR, Messages::kPaperRefused);
        paperList.SetCurSel(lastPaperIndex);
    } else {
        RememberPaper();
    }
    UpdateSizeTexts();
}

void COvScaleMainDlg::OnClickedCustomSize() {
    // Has to come first, because EnableSizeControls goes by sizeMode, which this call brings up to
    // date.
    UpdateData(true);
    EnableSizeControls();
    sizeModel->SetPaperMode(false);
    Invalidate(LayoutRects::kChainIcon);
}

void COvScaleMainDlg::OnClickedPaperSize() {
    const int32_t previousMode = sizeMode;
    UpdateData(true);
    // A click on the button that is already chosen ends here, so the paper is not applied again.
    if (sizeMode == previousMode) return;

    EnableSizeControls();
    if (const std::optional<Paper> paper = SelectedPaper()) {
        EnterPaperMode(*paper);
        UpdateSizeTexts();
    }
    Invalidate(LayoutRects::kChainIcon);
}

void COvScaleMainDlg::OnClickedConstrain() {
    UpdateData(true);
    const SizeResult result = sizeModel->SetKeepAspect(constrain);
    if (sizeMode == PaperSize) {
        // GiveUpProportions clears constrain, so the next condition sees the new value. If the box
        // was just ticked and the model fails, the proportions are dropped and the whole sheet is
        // then tested as well.
        if (result.IsFailure()) GiveUpProportions();
        // The whole sheet can pass a limit that the image fitted into it kept to.
        if (!constrain && (result == SizeResult::Adjusted ||
                           sizeModel->SetPaperMode(true) == SizeResult::Adjusted)) {
            SelectA4Instead();
        }
    }
    UpdateSizeTexts();
    Invalidate(LayoutRects::kChainIcon);
    Invalidate(LayoutRects::kBesideChainIcon);
}

void COvScaleMainDlg::EnableSizeControls() {
    for (const int id : {IDC_WIDTH_UNIT, IDC_HEIGHT_UNIT, IDC_WIDTH, IDC_HEIGHT}) {
        GetDlgItem(id).EnableWindow(sizeMode == CustomSize);
    }
    paperList.EnableWindow(sizeMode == PaperSize);
    // The resolution can be edited in both modes, unlike the sides and the paper list.
    resolutionEdit.EnableWindow(true);
}

std::optional<Paper> COvScaleMainDlg::SelectedPaper() const {
    const std::optional<int32_t> kind = paperList.SelectedData();
    if (!kind) return std::nullopt;

    Paper paper = Ovscale::CreatePaper(Ovscale::PaperKind{*kind});
    paper.resolution = static_cast<float>(sizeModel->resolution);
    // The item's data names only the kind of paper; the orientation lies in the position, odd for
    // landscape. Item 13, kA4LandscapeItem, gives 13 % 2 = 1. Filling the list in another order
    // would break this.
    paper.landscape = paperList.GetCurSel() % 2 != 0;
    return paper;
}

// Always ends in paper mode: a paper that is too large gives way to A4, and proportions that make a
// side too small are given up.
void COvScaleMainDlg::EnterPaperMode(const Paper& paper) {
    // The model needs the paper before the mode is switched on, as the result of SetPaperMode
    // judges that paper.
    sizeModel->SetPaper(paper);
    SizeResult result = sizeModel->SetPaperMode(true);
    if (result == SizeResult::PaperUnknown || result == SizeResult::Adjusted) {
        SelectA4Instead();
        // SelectA4Instead has moved the list, so SelectedPaper now describes A4; the model has to
        // be given it explicitly.
        sizeModel->SetPaper(SelectedPaper().value_or(paper));
        result = sizeModel->SetPaperMode(true);
    } else if (!result.IsFailure()) {
        RememberPaper();
    }

    // Covers a failure of the first attempt and of the one with A4. Without fixed proportions the
    // whole sheet counts, which can still be too large, hence the last test.
    if (result.IsFailure()) {
        GiveUpProportions();
        if (sizeModel->SetPaperMode(true) == SizeResult::Adjusted) SelectA4Instead();
    }
}

void COvScaleMainDlg::SelectA4Instead() {
    ShowMessage(MB_ICONWARNING, Messages::kPaperReplaced);
    // A later refusal in the list will then return to A4 and not to the paper just rejected.
    lastPaperIndex = kA4LandscapeItem;
    paperList.SetCurSel(kA4LandscapeItem);
}

void COvScaleMainDlg::GiveUpProportions() {
    ShowMessage(MB_ICONWARNING, Messages::kProportionsDropped);
    constrain = false;
    // Carries the cleared flag to the check box; without it the box would stay ticked.
    UpdateData(false);
    sizeModel->SetKeepAspect(false);
}
