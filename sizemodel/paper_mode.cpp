// The size model's operations that make the target follow a paper.

#include <utility>

#include "sizemodel/size_model.h"

namespace Ovscale {
namespace {

bool IsTooLarge(PixelSize size) {
    return size.width > SizeModel::maxWidth || size.height > SizeModel::maxHeight;
}

bool IsTooSmall(PixelSize size) {
    return size.width < SizeModel::minWidth || size.height < SizeModel::minHeight;
}

}  // namespace

PixelSize FitAspect(uint32_t srcW, uint32_t srcH, uint32_t boxW, uint32_t boxH) {
    // The two ratios over their common denominator srcH * boxH.
    const uint64_t sourceRatio = uint64_t{srcW} * boxH;
    const uint64_t boxRatio = uint64_t{boxW} * srcH;
    if (sourceRatio > boxRatio) return {boxW, static_cast<uint32_t>(boxRatio / srcW)};
    if (sourceRatio < boxRatio) return {static_cast<uint32_t>(sourceRatio / srcH), boxH};
    return {boxW, boxH};
}

SizeResult SizeModel::ApplyPaper(const Paper& wanted) {
    Paper sheet = AtModelResolution(wanted);
    if (paper == sheet) return SizeResult::Unchanged;

    PixelSize size = SizeOn(sheet);
    const bool fallBack = IsTooLarge(size) || (!keepAspect && IsTooSmall(size));
    if (fallBack) {
        if (keepAspect && paper.GetKind() == PaperKind::Custom) return SizeResult::PaperUnknown;
        sheet = AtModelResolution(paper);
        size = SizeOn(sheet);
    }
    if (keepAspect && IsTooSmall(size)) return SizeResult::OutOfRange;

    // The setters clamp a previous paper that no longer keeps to the limits.
    SetWidth(size.width, SizeUnit::Pixels);
    SetHeight(size.height, SizeUnit::Pixels);
    paper = sheet;
    return fallBack ? SizeResult::Adjusted : SizeResult::Set;
}

SizeResult SizeModel::SetPaperMode(bool on) {
    if (on == paperMode) return SizeResult::Unchanged;
    const SizeResult result = on ? ReapplyPaper() : SizeResult::Set;
    if (!result.IsFailure()) paperMode = on;
    return result;
}

Paper SizeModel::DefaultPaper() {
    A4Paper a4;
    a4.landscape = true;
    return a4;
}

Paper SizeModel::AtModelResolution(Paper sheet) const {
    sheet.resolution = static_cast<float>(resolution);
    return sheet;
}

PixelSize SizeModel::SizeOn(const Paper& sheet) const {
    const auto boxW = static_cast<uint32_t>(sheet.GetWidthPixels());
    const auto boxH = static_cast<uint32_t>(sheet.GetHeightPixels());
    return keepAspect ? FitAspect(sourceWidth, sourceHeight, boxW, boxH) : PixelSize{boxW, boxH};
}

// A blank stands in for the model's paper meanwhile, so that the paper neither counts as applied
// already nor serves as its own fallback.
SizeResult SizeModel::ReapplyPaper() {
    Paper blank;
    blank.landscape = paper.landscape;
    const Paper wanted = std::exchange(paper, blank);

    const SizeResult result = ApplyPaper(wanted);
    if (result.IsFailure()) paper = wanted;
    if (result == SizeResult::Adjusted) ApplyPaper(DefaultPaper());
    return result;
}

}  // namespace Ovscale
