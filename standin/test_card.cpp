/*
 * Computes a picture from formulas, without any file. ColourAt gives the colour at a point of an
 * ideal card, and DrawTestCard averages nine such points for each pixel. Since the card is scaled
 * to the size asked for, sizes other than 3 to 2 stretch it.
 */
#include <array>
#include <cmath>

#include "standin/picture.h"

namespace standin {
namespace {

using Colour = std::array<double, 3>;

constexpr Colour kPaper = {246, 242, 232};
constexpr Colour kInk = {24, 34, 58};
constexpr std::array<Colour, 5> kBars = {
    {{214, 62, 52}, {240, 170, 40}, {60, 160, 96}, {40, 120, 200}, {130, 70, 160}}};

// The card is 3 wide and 2 high.
Colour ColourAt(double x, double y) {
    // At x = 1, y = 1.8 the slant adds 0.2 * 2 * 0.3 = 0.12, and 1.12 * 5 = 5.6 selects bar 5,
    // which wraps round to the first colour.
    if (y > 1.6)
        return kBars[static_cast<size_t>((x + (y - 1.6) * (3 - x) * 0.3) * 5) % kBars.size()];
    if (std::hypot(x - 0.8, y - 0.8) < 0.66) {
        // Eighteen dark and eighteen light spokes, 10 degrees each.
        return std::sin(std::atan2(y - 0.8, x - 0.8) * 18) > 0 ? kInk : kPaper;
    }
    if (const double radius = std::hypot(x - 2.2, y - 0.8); radius < 0.66) {
        // Rings get narrower outwards. Radius 0.5 gives 0.5 * 17 = 8.5, so ring 8, which has the
        // fifth colour.
        const auto ring = static_cast<size_t>(radius * (9 + radius * 16));
        return ring % 2 == 0 ? kBars[ring / 2 % kBars.size()] : kPaper;
    }
    // Stays within a byte over the whole card: red falls from 246 to 180 at most.
    return {kPaper[0] - 22 * x, kPaper[1] - 9 * x - 8 * y, kPaper[2] + 3 * x - 12 * y};
}

}  // namespace

Picture DrawTestCard(int width, int height) {
    constexpr int kSamples =
        3;  // along each side of a pixel, which smooths the edges as a lens does

    Picture card;
    card.name = "Test card";
    card.width = width;
    card.height = height;
    card.rgb.reserve(size_t{3} * width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum{};
            for (int row = 0; row < kSamples; ++row) {
                for (int column = 0; column < kSamples; ++column) {
                    // The samples lie at 1/6, 1/2 and 5/6 of the pixel's side.
                    const Colour colour = ColourAt((x + (column + 0.5) / kSamples) * 3 / width,
                                                   (y + (row + 0.5) / kSamples) * 2 / height);
                    sum = {sum[0] + colour[0], sum[1] + colour[1], sum[2] + colour[2]};
                }
            }
            for (const double channel : sum) {
                card.rgb.push_back(static_cast<uint8_t>(channel / (kSamples * kSamples)));
            }
        }
    }
    return card;
}

}  // namespace standin
