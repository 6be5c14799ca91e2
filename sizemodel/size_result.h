#pragma once

#include <cstdint>

namespace Ovscale {

// What a setter of the size model did.
struct SizeResult {
    int32_t code;

    static const SizeResult Unchanged;     // the same value at the unit's decimal places
    static const SizeResult Set;           // taken as given
    static const SizeResult Adjusted;      // clamped or refitted, or another paper was applied
    static const SizeResult Failed;        // never answered; stands for any failure
    static const SizeResult PaperUnknown;  // too large, with no known paper to fall back to
    static const SizeResult OutOfRange;    // the size fitted to the paper is too small

    constexpr bool IsFailure() const;

    // Not symmetric: Failed matches every failure only when it stands on the left.
    constexpr bool operator==(const SizeResult& right) const;
};

inline constexpr SizeResult SizeResult::Unchanged{0};
inline constexpr SizeResult SizeResult::Set{1};
inline constexpr SizeResult SizeResult::Adjusted{-1};
inline constexpr SizeResult SizeResult::Failed{-2};
inline constexpr SizeResult SizeResult::PaperUnknown{-12};
inline constexpr SizeResult SizeResult::OutOfRange{-22};

constexpr bool SizeResult::IsFailure() const {
    return code == Failed.code || code == PaperUnknown.code || code == OutOfRange.code;
}

constexpr bool SizeResult::operator==(const SizeResult& right) const {
    return code == Failed.code ? right.IsFailure() : code == right.code;
}

}  // namespace Ovscale
