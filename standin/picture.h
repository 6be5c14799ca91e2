#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace standin {

// The one image that the stand-in holds.
struct Picture {
    std::string name;  // in the ANSI code page
    int width = 0;
    int height = 0;
    double resolution = 72;    // pixels per inch
    std::vector<uint8_t> rgb;  // 3 bytes a pixel, top row first, no gaps
    std::string profile;       // ICC; empty when there is none

    const uint8_t* Pixel(int x, int y) const { return &rgb[(y * width + x) * size_t{3}]; }
};

// A path in the ANSI code page, with an underscore for what that cannot hold.
std::string ToAnsi(const std::filesystem::path& path);

// Reads any file that Windows' imaging component can, flattened onto white and without a profile
// that is not for RGB. Throws std::runtime_error otherwise.
Picture LoadPicture(const std::filesystem::path& path);

// Spokes, rings and slanted bars: edges in every direction.
Picture DrawTestCard(int width = 360, int height = 240);

}  // namespace standin
