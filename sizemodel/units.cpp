/*
 * Converts between pixels and lengths by way of inches: a length first becomes inches and is then
 * multiplied by the pixels per inch, and the way back divides by the resolution first and converts
 * afterwards. Metres and points are the intermediate steps for the metric and the typographic
 * units, and they are rounded to single precision as they are reached. Resolutions are converted
 * apart from this, in double precision throughout.
 */
#include "sizemodel/units.h"

namespace Ovscale {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kCentimetresPerMetre = 100;
constexpr double kMillimetresPerMetre = 1000;
constexpr double kPointsPerInch = 72;
constexpr double kPointsPerPica = 12;

// Every step to single precision is deliberate: shown values and the pixels of a paper depend on
// it.
double Single(double value) {
    // The result goes back to double, so the next multiplication is done in double and rounded
    // once more by the next call.
    return static_cast<float>(value);
}

double InchesToMetres(double inches) {
    return Single(Single(inches) * kMetresPerInch);
}

double MetresToInches(double metres) {
    return Single(Single(metres) / kMetresPerInch);
}

double InchesToPoints(double inches) {
    return Single(Single(inches) * kPointsPerInch);
}

double PointsToInches(double points) {
    return Single(Single(points) / kPointsPerInch);
}

// Inches take the default branch and stay unrounded. For example, 2 inches are 144 points, and 144
// / 12 gives 12 picas.
double InchesToUnit(double inches, SizeUnit unit) {
    switch (unit) {
        case SizeUnit::Centimetres:
            return InchesToMetres(inches) * kCentimetresPerMetre;
        case SizeUnit::Millimetres:
            return InchesToMetres(inches) * kMillimetresPerMetre;
        case SizeUnit::Metres:
            return InchesToMetres(inches);
        case SizeUnit::Points:
            return InchesToPoints(inches);
        case SizeUnit::Picas:
            return Single(InchesToPoints(inches) / kPointsPerPica);
        default:
            return inches;
    }
}

double UnitToInches(double length, SizeUnit unit) {
    switch (unit) {
        case SizeUnit::Centimetres:
            return MetresToInches(length / kCentimetresPerMetre);
        // 25.4 millimetres become 0.0254 metres and so 1 inch, within single precision.
        case SizeUnit::Millimetres:
            return MetresToInches(length / kMillimetresPerMetre);
        case SizeUnit::Metres:
            return MetresToInches(length);
        case SizeUnit::Points:
            return PointsToInches(length);
        case SizeUnit::Picas:
            return PointsToInches(Single(length) * kPointsPerPica);
        default:
            return length;
    }
}

}  // namespace

double PixelsToUnit(double pixels, double resolution, SizeUnit unit) {
    // 600 pixels at 300 per inch are 2 inches, or 144 points. A percentage passes through as a
    // bare number, since the source's side is not known here.
    return IsLength(unit) ? InchesToUnit(pixels / resolution, unit) : pixels;
}

double UnitToPixels(double value, double resolution, SizeUnit unit) {
    return IsLength(unit) ? UnitToInches(value, unit) * resolution : value;
}

double ResolutionForLength(double pixels, double length, SizeUnit unit) {
    // Does not ask IsLength, so the unit must be a length: pixels or percent would count as
    // inches. The length must not be 0. For example, 1800 pixels over 6 inches need 300 pixels per
    // inch.
    return pixels / UnitToInches(length, unit);
}

double ResolutionToUnit(double resolution, ResolutionUnit unit) {
    switch (unit) {
        case ResolutionUnit::PixelsPerCentimetre:
            // Dividing, because a centimetre is shorter than an inch and holds fewer pixels: 300
            // per inch are about 118.11 per centimetre.
            return resolution / kMetresPerInch / kCentimetresPerMetre;
        case ResolutionUnit::PixelsPerMetre:
            return resolution / kMetresPerInch;
        default:
            return resolution;
    }
}

double UnitToResolution(double value, ResolutionUnit unit) {
    switch (unit) {
        case ResolutionUnit::PixelsPerCentimetre:
            return value * kCentimetresPerMetre * kMetresPerInch;
        case ResolutionUnit::PixelsPerMetre:
            return value * kMetresPerInch;
        default:
            return value;
    }
}

}  // namespace Ovscale
