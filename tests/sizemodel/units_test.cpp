/*
 * Checks how DecimalValue rounds a number for display, and the conversions between pixels and
 * units of length. The conversions are compared with worked numbers in both directions, and then
 * the resolution is recovered from a pixel count and its length.
 */
#include "sizemodel/units.h"

#include <gtest/gtest.h>

#include <limits>

#include "sizemodel/decimal_value.h"

namespace Ovscale {
namespace {

using enum SizeUnit;

TEST(DecimalValue, RoundsTwiceAndSaturates) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    // Rounding goes first to one place more than asked for, then to the places themselves: 2.45
    // becomes 2.5 and then 3, while 2.449 becomes 2.4 and then 2. The last number of a
    // DecimalValue counts units of the last place, so {2, 2, 1} is 2.01. Too large a number stops
    // at the largest int32_t, and NaN becomes 0.
    const struct {
        double value;
        DecimalValue expected;
    } cases[] = {
        {2.45, {0, 3, 0}},
        {2.449, {0, 2, 0}},
        {0.5, {0, 1, 0}},
        {12.345, {1, 12, 4}},
        {12.4449, {1, 12, 4}},
        {12.34, {1, 12, 3}},
        {0.05, {1, 0, 1}},
        {0.04, {1, 0, 0}},
        {9.96, {1, 10, 0}},
        {2053 / 1024.0, {2, 2, 1}},
        {99999999, {1, 99999999, 0}},
        {21600000.3, {1, 21600000, 3}},
        {4294967295.0, {0, kLargest, 0}},
        {std::numeric_limits<double>::infinity(), {2, kLargest, 0}},
        {std::numeric_limits<double>::quiet_NaN(), {1, 0, 0}},
    };
    for (const auto& [value, expected] : cases) {
        const DecimalValue rounded = DecimalValue::Rounded(value, expected.digits);
        EXPECT_EQ(rounded, expected) << value << " became " << rounded.ToDouble();
    }
    EXPECT_DOUBLE_EQ((DecimalValue{2, 2, 1}.ToDouble()), 2.01);
}

// The tolerances are far below the error of a step in single precision, so a missing one shows.
TEST(Units, ConvertThroughSinglePrecision) {
    // Ten points at 72 would be exactly 10 pixels in double precision; the expected
    // 10.000000476837158 carries the single-precision factor.
    const struct {
        SizeUnit unit;
        double lengthOf300Pixels;
        double pixelsOf10;
    } cases[] = {
        {Inches, 4.166666666666667, 720},
        {Centimetres, 10.58333292603493, 283.4645690917969},
        {Millimetres, 105.8333292603493, 28.34645605087280},
        {Points, 300, 10.000000476837158},
        {Picas, 25, 119.99999713897705},
        {Metres, 0.1058333292603493, 28346.45581054688},
    };
    for (const auto& [unit, length, pixels] : cases) {
        SCOPED_TRACE(static_cast<int>(unit));
        EXPECT_NEAR(PixelsToUnit(300, 72, unit), length, 1e-10);
        EXPECT_NEAR(UnitToPixels(10, 72, unit), pixels, 1e-10);
        EXPECT_NEAR(ResolutionForLength(pixels, 10, unit), 72, 1e-10);
    }
}

}  // namespace
}  // namespace Ovscale
