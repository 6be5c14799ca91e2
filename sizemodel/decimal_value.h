#pragma once

#include <cstdint>

namespace Ovscale {

// A number as the user sees it, with a fixed count of decimal places. It decides whether a typed
// value differs from the current one. Meant for values that are not negative.
struct DecimalValue {
    int32_t digits = 0;  // 0 to 2
    int32_t integerPart = 0;
    int32_t fraction = 0;  // 0 <= fraction < 10^digits

    static DecimalValue Rounded(double value, int32_t digits);

    // Rounds half up twice, to digits + 1 places and then to digits, so 12.345 becomes 12.4.
    // Saturates where the integer part would overflow; not-a-number gives 0.
    void FromDouble(double value);
    double ToDouble() const;

    friend bool operator==(const DecimalValue&, const DecimalValue&) = default;
};

}  // namespace Ovscale
