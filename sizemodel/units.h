#pragma once

#include <cstdint>

// The units of sizes and resolutions. A resolution without a unit is in pixels per inch.
namespace Ovscale {

enum class SizeUnit : int32_t {
    Pixels = 0,
    Inches = 1,
    Centimetres = 2,
    Millimetres = 3,
    Points = 4,
    Picas = 5,
    Metres = 6,
    Percent = 10,  // of the source image's side
};

enum class ResolutionUnit : int32_t {
    PixelsPerInch = 0,
    PixelsPerCentimetre = 1,
    PixelsPerMetre = 2,
};

// Whether the unit measures a length on paper, which pixels and percent do not.
constexpr bool IsLength(SizeUnit unit) {
    return unit >= SizeUnit::Inches && unit <= SizeUnit::Metres;
}

// Between pixels, which stay fractional, and lengths. A unit that is no length converts nothing.
double PixelsToUnit(double pixels, double resolution, SizeUnit unit);
double UnitToPixels(double value, double resolution, SizeUnit unit);

// The resolution at which the length covers that many pixels.
double ResolutionForLength(double pixels, double length, SizeUnit unit);

// Between pixels per inch and the given unit.
double ResolutionToUnit(double resolution, ResolutionUnit unit);
double UnitToResolution(double value, ResolutionUnit unit);

}  // namespace Ovscale
