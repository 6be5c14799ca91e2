/*
 * Holds the target size in pixels together with a resolution, and converts to other units on
 * reading and setting. SetWidth and SetHeight both go through SetSide, which clamps the side and,
 * with the aspect kept, moves the other one too. SetResolution uses SetSide as well, to keep the
 * lengths in inches while the pixels change. In paper mode, a change of the aspect setting applies
 * the paper again instead of adjusting one side.
 */
#include "sizemodel/size_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ovscale {
namespace {

constexpr double kPercent = 100;
constexpr int kResolutionPasses = 8;

// Not-a-number gives the minimum.
double Clamp(double value, double min, double max) {
    return value >= min ? std::min(value, max) : min;
}

double ClampResolution(double resolution) {
    return Clamp(resolution, SizeModel::minResolution.ToDouble(),
                 SizeModel::maxResolution.ToDouble());
}

// An exact comparison is enough, because Clamp hands back a value within the limits unaltered.
SizeResult ResultOfClamping(double wanted, double taken) {
    return taken == wanted ? SizeResult::Set : SizeResult::Adjusted;
}

DecimalValue AsShown(double value, SizeUnit unit) {
    // GetUnitDigits answers -1 for a unit that is neither pixels, a length nor percent; it is
    // shown without decimals.
    return DecimalValue::Rounded(value, std::max(SizeModel::GetUnitDigits(unit), 0));
}

}  // namespace

SizeModel::SizeModel(uint32_t sourceWidth, uint32_t sourceHeight, double resolution)
    : sourceWidth(sourceWidth),
      sourceHeight(sourceHeight),
      resolution(ClampResolution(resolution)) {}

int SizeModel::GetUnitDigits(SizeUnit unit) {
    if (unit == SizeUnit::Pixels) return 0;
    return IsLength(unit) || unit == SizeUnit::Percent ? 1 : -1;
}

double SizeModel::GetWidth(SizeUnit unit) const {
    return SideInUnit(width, sourceWidth, unit);
}

double SizeModel::GetHeight(SizeUnit unit) const {
    return SideInUnit(height, sourceHeight, unit);
}

DecimalValue SizeModel::GetWidthDecimal(SizeUnit unit) const {
    return AsShown(GetWidth(unit), unit);
}

DecimalValue SizeModel::GetHeightDecimal(SizeUnit unit) const {
    return AsShown(GetHeight(unit), unit);
}

DecimalValue SizeModel::GetResolutionDecimal(ResolutionUnit unit) const {
    return DecimalValue::Rounded(ResolutionToUnit(resolution, unit), kResolutionDigits);
}

SizeResult SizeModel::SetWidth(double value, SizeUnit unit) {
    return SetSide(WidthSide(), HeightSide(), value, unit);
}

SizeResult SizeModel::SetHeight(double value, SizeUnit unit) {
    return SetSide(HeightSide(), WidthSide(), value, unit);
}

SizeResult SizeModel::SetResolution(ResolutionUnit unit, double value) {
    // Compared as shown, so entering the displayed number again does not replace a more precise
    // resolution with the rounded one.
    if (GetResolutionDecimal(unit) == DecimalValue::Rounded(value, kResolutionDigits)) {
        return SizeResult::Unchanged;
    }
    const double wanted = UnitToResolution(value, unit);
    double candidate = ClampResolution(wanted);
    SizeResult result = ResultOfClamping(wanted, candidate);

    // Both lengths are taken before the passes change the sides, and at the old resolution, which
    // stays in the member until the end. At 72 pixels per inch, 720 pixels are 10 inches, so a
    // resolution of 144 calls for 1440 pixels.
    const double inchesWide = GetWidth(SizeUnit::Inches);
    const double inchesHigh = GetHeight(SizeUnit::Inches);
    // A side that is adjusted moves the candidate to where that side keeps its length.
    const auto holdsLength = [&](const Side& side, const Side& other, double inches) {
        const double pixels = UnitToPixels(inches, candidate, SizeUnit::Inches);
        if (SetSide(side, other, pixels, SizeUnit::Pixels) != SizeResult::Adjusted) return true;
        // If a side of 10 inches is stopped at 1000 pixels, for example, the candidate becomes 100
        // pixels per inch.
        candidate = ResolutionForLength(side.pixels, inches, SizeUnit::Inches);
        return false;
    };
    // When the width moves the candidate, the height waits for a later pass, which tries the width
    // again first. The fixed number of passes ends the loop even if the two sides keep moving the
    // candidate.
    for (int pass = 0; pass < kResolutionPasses; ++pass) {
        if (holdsLength(WidthSide(), HeightSide(), inchesWide) &&
            holdsLength(HeightSide(), WidthSide(), inchesHigh)) {
            break;
        }
        result = SizeResult::Adjusted;
    }

    // The passes may have led the candidate past a limit.
    resolution = ClampResolution(candidate);
    return result;
}

SizeResult SizeModel::SetKeepAspect(bool keep) {
    if (keep == keepAspect) return SizeResult::Unchanged;
    // Set before the size is worked out again, because SetSide and the fitting to a paper both
    // read it.
    keepAspect = keep;
    if (!paperMode) return keep ? RestoreProportions() : SizeResult::Set;

    // Only kept proportions can make a paper fail.
    const SizeResult result = ReapplyPaper();
    // A failure means that the aspect was being switched on, so false is the earlier value.
    if (result.IsFailure()) keepAspect = false;
    return result;
}

SizeModel::Side SizeModel::WidthSide() {
    return {width, static_cast<double>(sourceWidth), minWidth, maxWidth};
}

SizeModel::Side SizeModel::HeightSide() {
    return {height, static_cast<double>(sourceHeight), minHeight, maxHeight};
}

double SizeModel::SideInUnit(double pixels, double source, SizeUnit unit) const {
    return unit == SizeUnit::Percent ? pixels * kPercent / source
                                     : PixelsToUnit(pixels, resolution, unit);
}

SizeResult SizeModel::SetSide(const Side& side, const Side& other, double value, SizeUnit unit) {
    // Compared as shown: a width of 100.4 pixels appears as 100, so setting 100 leaves the hidden
    // fraction alone.
    if (AsShown(SideInUnit(side.pixels, side.source, unit), unit) == AsShown(value, unit)) {
        return SizeResult::Unchanged;
    }
    const double wanted = unit == SizeUnit::Percent ? side.source * value / kPercent
                                                    : UnitToPixels(value, resolution, unit);
    side.pixels = Clamp(wanted, side.min, side.max);

    if (keepAspect) {
        // With a source of 400 by 300, a width of 200 gives a height of 150.
        const double proportional = side.pixels * other.source / side.source;
        other.pixels = Clamp(proportional, other.min, other.max);
        if (other.pixels != proportional) {
            // The other side hit a limit, so this side follows it instead. If the height of a 400
            // by 300 source stops at 600, the width becomes 800, rounded down to a whole pixel
            // where needed.
            side.pixels = std::floor(side.source * other.pixels / other.source);
            return SizeResult::Adjusted;
        }
    }
    return ResultOfClamping(wanted, side.pixels);
}

// The side that is longer in the source stays, the height of a square. It is cleared first, or the
// setter would find nothing to change.
SizeResult SizeModel::RestoreProportions() {
    // The old value is passed back in as the wanted one, and SetSide then derives the other side
    // from it.
    return sourceWidth > sourceHeight ? SetWidth(std::exchange(width, 0.0), SizeUnit::Pixels)
                                      : SetHeight(std::exchange(height, 0.0), SizeUnit::Pixels);
}

}  // namespace Ovscale
