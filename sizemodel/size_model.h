#pragma once

#include <cstdint>

#include "sizemodel/decimal_value.h"
#include "sizemodel/paper.h"
#include "sizemodel/size_result.h"
#include "sizemodel/units.h"

namespace Ovscale {

struct PixelSize {
    uint32_t width;
    uint32_t height;
};

// The largest size of the source's proportions inside the box, truncated to whole pixels.
PixelSize FitAspect(uint32_t srcW, uint32_t srcH, uint32_t boxW, uint32_t boxH);

// The target of the enlargement: its size and resolution, and the paper that it may follow. The
// setters convert from the user's unit, keep to the limits and the source's proportions, and report
// what they did.
class SizeModel {
public:
    // The source's sides are at least 1. The target has no size until its sides are set.
    SizeModel(uint32_t sourceWidth, uint32_t sourceHeight, double resolution);

    // The decimal places at which a unit is shown and compared. A value that is no unit gives -1,
    // and counts as pixels in the other operations.
    static int GetUnitDigits(SizeUnit unit);

    double GetWidth(SizeUnit unit) const;
    double GetHeight(SizeUnit unit) const;
    DecimalValue GetWidthDecimal(SizeUnit unit) const;
    DecimalValue GetHeightDecimal(SizeUnit unit) const;
    DecimalValue GetResolutionDecimal(ResolutionUnit unit) const;

    // Kept proportions win over the limits where no size can have both (beyond 100000 to 1).
    SizeResult SetWidth(double value, SizeUnit unit);
    SizeResult SetHeight(double value, SizeUnit unit);

    // Keeps the size on paper. Where a side then meets a limit, the resolution gives way.
    SizeResult SetResolution(ResolutionUnit unit, double value);

    // In paper mode the paper is applied anew: a failure leaves everything as it was, and Adjusted
    // means that A4 landscape took the paper's place.
    SizeResult SetKeepAspect(bool keep);

    // Fits the target to the paper at the model's resolution. Adjusted means that the paper breaks
    // a limit and the previous one was applied instead. A failure changes nothing.
    SizeResult ApplyPaper(const Paper& wanted);

    // Turning on applies the model's paper. Adjusted means that A4 landscape took its place, which
    // happens only without kept proportions. A failure changes nothing.
    SizeResult SetPaperMode(bool on);

    // Stores the paper without applying it.
    void SetPaper(const Paper& newPaper) { paper = newPaper; }
    Paper GetPaper() const { return paper; }

    uint32_t sourceWidth;
    uint32_t sourceHeight;
    double width = 0;  // in pixels, and fractional: consumers add 0.5 and truncate
    double height = 0;
    double resolution;  // in pixels per inch, always within its limits
    bool keepAspect = true;
    Paper paper = DefaultPaper();
    bool paperMode = false;

    static constexpr uint32_t maxWidth = 300000;
    static constexpr uint32_t maxHeight = 300000;
    static constexpr uint32_t minWidth = 3;
    static constexpr uint32_t minHeight = 3;
    static constexpr int32_t kResolutionDigits = 1;
    static constexpr DecimalValue maxResolution{kResolutionDigits, 10000, 0};
    static constexpr DecimalValue minResolution{kResolutionDigits, 1, 0};

private:
    // The width or the height, so that one routine sets either.
    struct Side {
        double& pixels;
        double source;
        double min;
        double max;
    };

    Side WidthSide();
    Side HeightSide();
    double SideInUnit(double pixels, double source, SizeUnit unit) const;
    SizeResult SetSide(const Side& side, const Side& other, double value, SizeUnit unit);
    SizeResult RestoreProportions();

    static Paper DefaultPaper();
    Paper AtModelResolution(Paper sheet) const;
    PixelSize SizeOn(const Paper& sheet) const;
    SizeResult ReapplyPaper();
};

}  // namespace Ovscale
