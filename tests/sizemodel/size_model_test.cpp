/*
 * Drives a SizeModel through its setters and checks the size, resolution and paper it ends with
 * and the SizeResult it reports. Sides are held to 3 to 300,000 pixels where the proportions allow
 * it, and the resolution to 1 to 10,000 pixels per inch. A value beyond a limit is clamped and
 * reported as Adjusted, one that already shows is Unchanged, and a failure leaves the state as it
 * was. Tables of worked cases come first; the last test makes long runs of random edits on one
 * model, so each edit starts from what the earlier ones left.
 */
#include "sizemodel/size_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <tuple>
#include <utility>

namespace Ovscale {
namespace {

using enum SizeUnit;
using enum ResolutionUnit;

constexpr SizeResult kUnchanged = SizeResult::Unchanged;
constexpr SizeResult kSet = SizeResult::Set;
constexpr SizeResult kAdjusted = SizeResult::Adjusted;
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A model whose target starts at the source's size, as in the dialog.
SizeModel Opened(uint32_t width, uint32_t height, double resolution, bool keepAspect = true) {
    // The constructor leaves the size at 0 x 0, so both sides have to be set here. The aspect
    // setting comes last, when both sides already have the source's proportions.
    SizeModel model(width, height, resolution);
    model.SetWidth(width, Pixels);
    model.SetHeight(height, Pixels);
    model.SetKeepAspect(keepAspect);
    return model;
}

Paper Sheet(PaperKind kind, float resolution, bool landscape = false) {
    Paper paper = CreatePaper(kind);
    paper.resolution = resolution;
    paper.landscape = landscape;
    return paper;
}

// Gathers the fields a setter can change, so that one comparison shows whether a failed call
// touched any of them.
auto StateOf(const SizeModel& model) {
    return std::tuple(model.width, model.height, model.resolution, model.keepAspect, model.paper,
                      model.paperMode);
}

// Compares the stored sides, not the rounded ones on show, so a fraction such as 594.75 counts.
// The tolerance only absorbs the last bits of double arithmetic.
testing::AssertionResult HasSize(const SizeModel& model, double width, double height) {
    constexpr double kTolerance = 1e-9;
    if (std::abs(model.width - width) < kTolerance &&
        std::abs(model.height - height) < kTolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the size is " << model.width << " x " << model.height;
}

TEST(SizeResult, FailedMatchesAnyFailureOnlyFromTheLeft) {
    // Failed acts as a pattern on the left of the comparison: Failed == OutOfRange is true, while
    // OutOfRange == Failed is false. Code that asks for any failure must keep that order.
    for (const SizeResult failure : {SizeResult::PaperUnknown, SizeResult::OutOfRange}) {
        EXPECT_TRUE(SizeResult::Failed == failure);
        EXPECT_FALSE(failure == SizeResult::Failed);
    }
    EXPECT_FALSE(SizeResult::Failed == kAdjusted);
}

TEST(SizeModel, StartsWithoutASizeAtTheClampedResolution) {
    // Zero, negative and NaN resolutions all end at the lower limit of 1. A value in range is
    // stored unrounded, as 72.04 shows.
    const std::pair<double, double> cases[] = {
        {72.04, 72.04}, {0, 1}, {-300, 1}, {kNotANumber, 1}, {30000, 10000}};
    for (const auto& [given, stored] : cases) {
        const SizeModel model(4000, 3000, given);
        EXPECT_EQ(model.resolution, stored);
        EXPECT_TRUE(HasSize(model, 0, 0));
    }
}

TEST(SizeModel, ShowsValuesAtTheUnitsPlaces) {
    SizeModel model = Opened(600, 400, 72);
    // The model stores 300.4 and rounds only what it shows. The height becomes 200.27, which is
    // 50.07 percent and shows as 50.1; a stored width of 300 would have given 50.0.
    model.SetWidth(300.4, Pixels);
    EXPECT_EQ(model.GetWidthDecimal(Pixels), (DecimalValue{0, 300, 0}));
    EXPECT_EQ(model.GetWidthDecimal(Centimetres), (DecimalValue{1, 10, 6}));
    EXPECT_EQ(model.GetHeightDecimal(Percent), (DecimalValue{1, 50, 1}));
    // 72 pixels per inch are 28.346 per centimetre. Rounding goes through one extra place, so this
    // becomes 28.35 and then 28.4, not 28.3.
    EXPECT_EQ(model.GetResolutionDecimal(PixelsPerCentimetre), (DecimalValue{1, 28, 4}));
    EXPECT_EQ(model.GetResolutionDecimal(PixelsPerMetre), (DecimalValue{1, 2834, 7}));

    // The number 7 has no unit. It reports -1 digits, and a size asked for in it comes out as in
    // pixels.
    const auto noUnit = static_cast<SizeUnit>(7);
    EXPECT_EQ(SizeModel::GetUnitDigits(noUnit), -1);
    EXPECT_EQ(model.GetWidthDecimal(noUnit), model.GetWidthDecimal(Pixels));
}

TEST(SizeModel, SetsEitherSideWithinTheLimits) {
    // With the proportions kept, the other side can decide the result. Asking 1000 x 7000 for a
    // width of 50000 would need a height of 350000, so the height stops at 300000 and the width
    // becomes 42857. For 200000 x 1 the limits cannot both hold: the minimum of 3 wins and the
    // width goes to 600000.
    const struct {
        PixelSize source;
        bool keepAspect;
        double value;
        SizeUnit unit;
        SizeResult result;
        double side, other;
    } cases[] = {
        {{4000, 3000}, true, 2000, Pixels, kSet, 2000, 1500},
        {{4000, 3000}, true, 50, Percent, kSet, 2000, 1500},
        {{4000, 3000}, false, 10, Points, kSet, 10.000000476837158, 3000},
        {{4000, 3000}, true, 4000.4, Pixels, kUnchanged, 4000, 3000},
        {{4000, 3000}, true, 55.6, Inches, kUnchanged, 4000, 3000},
        {{4000, 3000}, true, 300000, Pixels, kSet, 300000, 225000},
        {{4000, 3000}, true, 99999999, Inches, kAdjusted, 300000, 225000},
        {{4000, 3000}, false, 3, Pixels, kSet, 3, 3000},
        {{4000, 3000}, false, 2, Pixels, kAdjusted, 3, 3000},
        {{4000, 3000}, true, 2, Pixels, kAdjusted, 4, 3},
        {{3000, 2000}, true, 2, Pixels, kAdjusted, 4, 3},  // 4.5 is rounded down
        {{1000, 7000}, true, 50000, Pixels, kAdjusted, 42857, 300000},
        {{200000, 1}, true, 1000, Pixels, kAdjusted, 600000, 3},
    };
    for (const auto& [source, keepAspect, value, unit, result, side, other] : cases) {
        SCOPED_TRACE(value);
        SizeModel model = Opened(source.width, source.height, 72, keepAspect);
        EXPECT_EQ(model.SetWidth(value, unit), result);
        EXPECT_TRUE(HasSize(model, side, other));

        // Swapping the source's sides and setting the height must mirror the first half exactly,
        // so each row covers both setters.
        SizeModel turned = Opened(source.height, source.width, 72, keepAspect);
        EXPECT_EQ(turned.SetHeight(value, unit), result);
        EXPECT_TRUE(HasSize(turned, other, side));
    }
}

TEST(SizeModel, AResolutionKeepsTheSizeOnPaperOrGivesWay) {
    // The printed length stays: 600 pixels at 300 are 2 inches, hence 300 pixels at 150. When a
    // side meets a limit, the resolution follows the side instead: 200000 pixels at 100 would need
    // 400000 at 200, so the width stops at 300000 and the resolution at 150.
    const struct {
        SizeModel model;
        ResolutionUnit unit;
        double value;
        SizeResult result;
        double width, height, resolution;
    } cases[] = {
        {Opened(600, 300, 300), PixelsPerInch, 150, kSet, 300, 150, 150},
        {Opened(600, 300, 300), PixelsPerCentimetre, 100, kSet, 508, 254, 254},
        {Opened(600, 300, 300), PixelsPerMetre, 5000, kSet, 254, 127, 127},
        {Opened(600, 300, 300), PixelsPerInch, 300.04, kUnchanged, 600, 300, 300},
        {Opened(600, 300, 72), PixelsPerCentimetre, 28.4, kUnchanged, 600, 300, 72},
        {Opened(600, 300, 300), PixelsPerInch, 20000, kAdjusted, 20000, 10000, 10000},
        {Opened(6000, 3000, 300), PixelsPerInch, 0.5, kAdjusted, 20, 10, 1},
        {Opened(600, 300, 300), PixelsPerInch, 1, kAdjusted, 6, 3, 3},
        {Opened(200000, 100000, 100), PixelsPerInch, 200, kAdjusted, 300000, 150000, 150},
        {Opened(1000, 200000, 100, false), PixelsPerInch, 200, kAdjusted, 1500, 300000, 150},
        // Keeping the length of the 5 pixels would take 0.978 pixels per inch.
        {Opened(368, 207, 72), PixelsPerInch, 1, kAdjusted, 5, 3, 1},
    };
    // Each row is copied, because SetResolution changes the model and the table is const.
    for (auto [model, unit, value, result, width, height, resolution] : cases) {
        SCOPED_TRACE(testing::Message() << model.sourceWidth << " at " << value);
        EXPECT_EQ(model.SetResolution(unit, value), result);
        EXPECT_TRUE(HasSize(model, width, height));
        EXPECT_DOUBLE_EQ(model.resolution, resolution);
    }
}

TEST(SizeModel, KeepingProportionsAgainHoldsTheSourcesLongerSide) {
    const struct {
        PixelSize source;
        double width, height;
    } cases[] = {{{4000, 3000}, 800, 600}, {{3000, 4000}, 150, 200}, {{1000, 1000}, 200, 200}};
    // All cases start from 800 x 200 with the proportions released. A 4000 x 3000 source keeps the
    // width and gets 600 as height; a 3000 x 4000 source keeps the height and gets 150 as width.
    // For a square source the height is the side that holds.
    for (const auto& [source, width, height] : cases) {
        SizeModel model = Opened(source.width, source.height, 72, false);
        model.SetWidth(800, Pixels);
        model.SetHeight(200, Pixels);
        EXPECT_EQ(model.SetKeepAspect(false), kUnchanged);
        EXPECT_EQ(model.SetKeepAspect(true), kSet);
        EXPECT_TRUE(HasSize(model, width, height));
    }
}

TEST(FitAspect, GivesTheLargestWholeSizeInsideTheBox) {
    const struct {
        PixelSize source, box, fitted;
    } cases[] = {
        {{4000, 3000}, {595, 841}, {595, 446}},
        {{3000, 4000}, {595, 841}, {595, 793}},
        {{2000, 4000}, {595, 841}, {420, 841}},
        {{1190, 1682}, {595, 841}, {595, 841}},
        {{60000, 50000}, {100000, 100000}, {100000, 83333}},
    };
    // The side that is not bounded by the box is rounded down: 2000 x 4000 at a height of 841
    // gives 420.5, so 420. In the last row the products reach 5,000,000,000, more than 32 bits can
    // hold.
    for (const auto& [source, box, fitted] : cases) {
        const PixelSize size = FitAspect(source.width, source.height, box.width, box.height);
        EXPECT_EQ(std::pair(size.width, size.height), std::pair(fitted.width, fitted.height));
    }
}

TEST(PaperMode, APaperIsAppliedOrFallsBackToThePreviousOne) {
    using enum PaperKind;
    // A0 at 10000 is about 331,000 pixels wide, past the limit, and Custom has no size. Both fall
    // back to the stored paper, A4 on its side, and report Adjusted. With the proportions kept,
    // the image is fitted into the sheet: 2480 x 3507 gives 2480 x 1860.
    const struct {
        float resolution;
        bool keepAspect;
        PaperKind wanted;
        SizeResult result;
        double width, height;
    } cases[] = {
        {300, true, A4, kSet, 2480, 1860},
        {300, false, A4, kSet, 2480, 3507},
        {1, false, Hagaki, kSet, 3, 5},
        {10000, true, A0, kAdjusted, 110236, 82677},
        {10000, false, A0, kAdjusted, 116929, 82677},
        {300, false, Custom, kAdjusted, 3507, 2480},
    };
    for (const auto& [resolution, keepAspect, wanted, result, width, height] : cases) {
        SCOPED_TRACE(width);
        SizeModel model = Opened(4000, 3000, resolution, keepAspect);
        EXPECT_EQ(model.ApplyPaper(CreatePaper(wanted)), result);
        EXPECT_TRUE(HasSize(model, width, height));
        // GetPaper answers at the model's resolution, whatever resolution the applied paper came
        // with.
        EXPECT_EQ(model.GetPaper(),
                  result == kSet ? Sheet(wanted, resolution) : Sheet(A4, resolution, true));
        EXPECT_FALSE(model.paperMode);
        EXPECT_EQ(model.ApplyPaper(model.GetPaper()), kUnchanged);
    }
}

TEST(PaperMode, TurningOnAppliesTheStoredPaperAndTurningOffKeepsTheSize) {
    SizeModel model = Opened(4000, 3000, 72);
    EXPECT_EQ(model.SetPaperMode(true), kSet);
    // A4 on its side has 841 x 595 pixels. A 4:3 image fits with a width of 793, rounded down from
    // 793.33, and the height then follows as 594.75.
    EXPECT_TRUE(HasSize(model, 793, 594.75));
    EXPECT_EQ(model.SetPaperMode(true), kUnchanged);

    // Releasing the proportions while paper mode is on applies the paper again, so the width now
    // fills the sheet. The mode itself stays on.
    EXPECT_EQ(model.SetKeepAspect(false), kSet);
    EXPECT_TRUE(model.paperMode);
    EXPECT_EQ(model.SetPaperMode(false), kSet);
    EXPECT_FALSE(model.paperMode);
    EXPECT_TRUE(HasSize(model, 841, 594.75));  // shown as 595 already, so left alone
}

TEST(PaperMode, AFailureChangesNothing) {
    // SetPaper only stores the sheet, so the failure appears when the mode is turned on. A0 at
    // 10000 is too large. Hagaki at 1 has 3 x 5 pixels, and a 4:3 image 3 pixels wide would be
    // only 2.25 high, under the minimum of 3.
    const struct {
        float resolution;
        PaperKind kind;
        SizeResult failure;
    } cases[] = {{10000, PaperKind::A0, SizeResult::PaperUnknown},
                 {1, PaperKind::Hagaki, SizeResult::OutOfRange}};
    for (const auto& [resolution, kind, failure] : cases) {
        SizeModel model = Opened(4000, 3000, resolution);
        model.SetPaper(CreatePaper(kind));
        const auto before = StateOf(model);
        EXPECT_EQ(model.SetPaperMode(true), failure);
        EXPECT_EQ(StateOf(model), before);
    }

    // Without fixed proportions the 3 x 5 sheet is filled and allowed. Keeping them would need the
    // height below 3, so the call fails and the aspect flag must stay off too.
    SizeModel model = Opened(4000, 3000, 1, false);
    model.SetPaper(HagakiPaper());
    ASSERT_EQ(model.SetPaperMode(true), kSet);
    const auto before = StateOf(model);
    EXPECT_EQ(model.SetKeepAspect(true), SizeResult::OutOfRange);
    EXPECT_EQ(StateOf(model), before);
}

TEST(PaperMode, ReleasingTheProportionsOnTooLargeAPaperReportsTheFallBackToA4) {
    // A0 at 7000 is about 327,700 pixels high, but a 4:3 image fitted to its width stays within
    // the limits. Once released, the image would have to fill that height, so the model changes to
    // A4.
    SizeModel model = Opened(4000, 3000, 7000);
    model.SetPaper(A0Paper());
    ASSERT_EQ(model.SetPaperMode(true), kSet);

    EXPECT_EQ(model.SetKeepAspect(false), kAdjusted);
    EXPECT_EQ(model.GetPaper(), Sheet(PaperKind::A4, 7000, true));
    EXPECT_TRUE(HasSize(model, 81850, 57874));
    EXPECT_TRUE(model.paperMode);
}

// Draws every argument before choosing the setter, so each call gets a value, a unit, a kind and a
// flag whether it uses them or not. About a third of the values are odd ones; the others spread
// evenly by magnitude from 0.1 to just under 1,000,000.
SizeResult CallRandomSetter(SizeModel& model, std::mt19937& random) {
    constexpr double kOddValues[] = {0,      -5,       0.04,  1,         3,           10000,
                                     300000, 99999999, 1e300, kInfinity, kNotANumber, -kInfinity};
    const double value = random() % 3 == 0
                             ? kOddValues[random() % std::size(kOddValues)]
                             : std::pow(10.0, static_cast<double>(random() % 7000) / 1000 - 1);
    // The ranges run past the valid numbers on purpose: 7 has no unit, and 17 lies after the last
    // paper preset.
    const auto unit = static_cast<SizeUnit>(random() % 11);
    const auto kind = static_cast<PaperKind>(random() % 18);
    const bool flag = random() % 2 == 0;
    // The default takes two of the seven outcomes, so a resolution is set twice as often as
    // anything else.
    switch (random() % 7) {
        case 0:
            return model.SetWidth(value, unit);
        case 1:
            return model.SetHeight(value, unit);
        case 2:
            return model.SetKeepAspect(flag);
        case 3:
            return model.SetPaperMode(flag);
        case 4:
            return model.ApplyPaper(Sheet(kind, 72, flag));
        default:
            return model.SetResolution(static_cast<ResolutionUnit>(random() % 3), value);
    }
}

TEST(SizeModel, RandomEditsKeepEveryValueSound) {
    constexpr uint32_t kLargest = std::numeric_limits<uint32_t>::max();
    constexpr PixelSize kSources[] = {{4000, 3000}, {1080, 1920}, {1, 1},        {30000, 2},
                                      {300000, 1},  {1, 300000},  {kLargest, 1}, {1, kLargest}};
    // The fixed seed gives the same edits in every run, so the edit number in a failure message
    // can be reached again.
    std::mt19937 random(4);
    for (const PixelSize& source : kSources) {
        const double ratio = static_cast<double>(source.width) / source.height;
        // The limits are a factor of 100000 apart, 300000 over 3. A source longer than that, such
        // as 300000 x 1, cannot have both sides inside them, so its sides only have to be finite.
        const bool sidesCanKeepToLimits = std::max(ratio, 1 / ratio) <= 100000;
        SizeModel model = Opened(source.width, source.height, 72);
        for (int edit = 0; edit < 5000; ++edit) {
            SCOPED_TRACE(testing::Message()
                         << source.width << " x " << source.height << ", edit " << edit);
            const auto before = StateOf(model);
            const SizeResult result = CallRandomSetter(model, random);
            if (result.IsFailure()) {
                ASSERT_EQ(StateOf(model), before);
            }

            ASSERT_TRUE(model.resolution >= 1 && model.resolution <= 10000) << model.resolution;
            for (const double side : {model.width, model.height}) {
                ASSERT_TRUE(std::isfinite(side));
                ASSERT_TRUE(!sidesCanKeepToLimits || (side >= 3 && side <= 300000)) << side;
            }
        }
    }
}

}  // namespace
}  // namespace Ovscale
