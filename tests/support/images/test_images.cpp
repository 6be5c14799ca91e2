/*
 * Makes repeatable RGB images and a checksum over bytes. DrawImage asks a formula for each value
 * in a fixed order: row by row, pixel by pixel, channel 0 first. The random images lean on that
 * order and on a fixed seed.
 */
#include "tests/support/images/test_images.h"

#include <random>

#include "engine/pixels.h"

using Ovscale::kChannels;

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << " x " << size.height;
}

Image DrawImage(Size size, const std::function<int(int x, int y, int channel)>& value) {
    Image image{size, {}};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            for (int c = 0; c < kChannels; ++c) {
                image.bytes.push_back(static_cast<uint8_t>(value(x, y, c)));
            }
        }
    }
    return image;
}

Image DrawRings(Size size) {
    return DrawImage(size, [](int x, int y, int c) {
        // The ring part stays below 240 and the grain below 16, so the sum fits a byte. At (0, 0)
        // in channel 0, 792 / 150 = 5, and 5 * 67 % 240 = 95.
        const int ring = ((x - 20) * (x - 20) + 2 * (y - 14) * (y - 14) + x * y) / 150;
        const uint32_t grain = ((7919U * x + 104729U * y + 1299709U * c) * 2654435761U) >> 28;
        return ring * (67 + 24 * c) % 240 + static_cast<int>(grain);
    });
}

Image DrawNoise(Size size) {
    std::mt19937 random(1);
    return DrawImage(size, [&](int, int, int) { return random() % 256; });
}

Image DrawBlackAndWhite(Size size) {
    std::mt19937 random(1);
    bool isWhite = false;
    return DrawImage(size, [&](int, int, int c) {
        // Drawn at channel 0 and kept for the other two, so no pixel is coloured.
        if (c == 0) isWhite = random() % 2 != 0;
        return isWhite ? 255 : 0;
    });
}

uint32_t Crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = UINT32_MAX;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
        }
    }
    return ~crc;
}
