#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An image file as a real decoder sees it: libjpeg, libtiff, or Windows' own bitmap loader.
struct DecodedImage {
    enum class Format { Jpeg, Tiff, Bmp };

    Format format{};
    uint32_t width = 0;
    uint32_t height = 0;
    // Interleaved RGB from the top row down. An unfinished TIFF gives the rows that it holds.
    std::vector<uint8_t> pixels;
    // In pixels per inch; 0 when stored in another unit. BMP stores whole pixels per metre, so its
    // values are up to 0.02 off.
    double resolutionX = 0;
    double resolutionY = 0;
    std::vector<uint8_t> profile;
    uint16_t tiffCompression = 0;  // the tags' values; 0 when absent
    uint16_t tiffPredictor = 0;
};

// Tells the format by the file's content. Throws std::runtime_error for a missing or damaged file.
DecodedImage DecodeImage(const std::string& path);
