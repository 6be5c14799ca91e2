#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

// RGB images in memory, drawn by formula.

struct Size {
    int32_t width = 0;
    int32_t height = 0;
};

std::ostream& operator<<(std::ostream& out, Size size);

struct Image {
    Size size;
    std::vector<uint8_t> bytes;
};

Image DrawImage(Size size, const std::function<int(int x, int y, int channel)>& value);

// Slanted rings with a little grain: edges in every direction, and something to denoise.
Image DrawRings(Size size);

// The harshest images: every value at random, and every pixel black or white at random.
Image DrawNoise(Size size);
Image DrawBlackAndWhite(Size size);

uint32_t Crc32(const std::vector<uint8_t>& bytes);
