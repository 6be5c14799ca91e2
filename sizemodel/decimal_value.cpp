/*
 * Splits a double into a whole part and a decimal fraction held as integers, so that two values
 * can be compared exactly as they are displayed.
 */
#include "sizemodel/decimal_value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Ovscale {
namespace {

constexpr double kLargestValue = std::numeric_limits<int32_t>::max();

int64_t PowerOfTen(int32_t exponent) {
    int64_t power = 1;
    for (int32_t i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

double RoundHalfUp(double value) {
    return std::trunc(value + 0.5);
}

}  // namespace

DecimalValue DecimalValue::Rounded(double value, int32_t digits) {
    DecimalValue decimal{digits};
    decimal.FromDouble(value);
    return decimal;
}

void DecimalValue::FromDouble(double value) {
    // With at most 2 digits, the largest value times 1000 still fits into 64 bits.
    value = std::isnan(value) ? 0.0 : std::clamp(value, -kLargestValue, kLargestValue);

    const int64_t scale = PowerOfTen(digits);
    // For 12.345 and one digit, the scale is 10: 1234.5 rounds to 1235, then 123.5 rounds to 124,
    // which splits into 12 and 4.
    const double withGuardDigit = RoundHalfUp(value * static_cast<double>(scale * 10));
    const auto scaled = static_cast<int64_t>(RoundHalfUp(withGuardDigit / 10));
    integerPart = static_cast<int32_t>(scaled / scale);
    fraction = static_cast<int32_t>(std::abs(scaled % scale));
}

double DecimalValue::ToDouble() const {
    return integerPart + fraction / static_cast<double>(PowerOfTen(digits));
}

}  // namespace Ovscale
