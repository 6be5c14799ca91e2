#pragma once

// A sharpening pass adds two terms to each value: a curvature flow, which smooths along an edge,
// and a shock, which steepens across it. These are the settings of the two kinds of pass.
namespace Ovscale {

struct SharpenRule {
    int flatSlope;  // a value whose slopes are both at most this is left alone
    int deadBand;   // no shock where the bend across the edge is at most this
    int minCurve;   // nor where strengthCurve is below this
};

constexpr SharpenRule kByClassRule{.flatSlope = 1, .deadBand = 32, .minCurve = 16};
constexpr SharpenRule kAlikeRule{.flatSlope = 2, .deadBand = 16, .minCurve = 0};

constexpr int kShockShift = 3;

}  // namespace Ovscale
