// bench [IMAGE]: times the enlargement of an image, or of a test card, and prints a table.

#include <cstdio>
#include <exception>

#include "runs.h"

namespace bench {
namespace {

using Ovscale::FastestKernels;
using Ovscale::PlainKernels;
using standin::FileKind;
using standin::Picture;

// An odd number gives the median a true middle: index 7 / 2 = 3 is the fourth of seven sorted
// times.
constexpr int kRounds = 7;
constexpr size_t kLittleMemory = size_t{64} << 20;

// These names are also the keys by which PrintRatio finds its contenders, so Add and PrintRatio
// must be given the same ones.
constexpr const char* kPlain = "engine, plain kernels";
constexpr const char* kEngine = "engine";
constexpr const char* kVips = "vips, bicubic";
constexpr const char* kTiled = "engine, tiled 2 x 2";
constexpr const char* kCramped = "engine, within 64 MB";
constexpr const char* kBmpSave = "whole save, BMP";

Picture Tile2x2(const Picture& picture) {
    Picture tiled;
    tiled.width = 2 * picture.width;
    tiled.height = 2 * picture.height;
    // Bytes in a row, from the size of the whole: 1500 x 1000 pixels hold 4,500,000 bytes, so
    // 4500.
    const ptrdiff_t stride = std::ssize(picture.rgb) / picture.height;
    for (int y = 0; y < tiled.height; ++y) {
        // The remainder is taken before the multiplication, so in a picture of 1000 rows, row 1000
        // of the tiled one starts again at row 0.
        const auto row = picture.rgb.begin() + y % picture.height * stride;
        tiled.rgb.insert(tiled.rgb.end(), row, row + stride);
        tiled.rgb.insert(tiled.rgb.end(), row, row + stride);
    }
    return tiled;
}

void Benchmark(const Picture& picture) {
    // The two kernel sets are told apart by address: when FastestKernels returns the plain object
    // itself, the heading says so.
    std::printf("%d x %d to %d x %d at levels %d with the %s kernels, %d rounds\n\n", picture.width,
                picture.height, kScale * picture.width, kScale * picture.height, kEffectLevel,
                &FastestKernels() == &PlainKernels() ? "plain" : "AVX2", kRounds);
    // Shows the heading before the rounds begin, even when the output is buffered.
    std::fflush(stdout);

    // The Run made from it keeps a reference, so this must live until Hold has returned.
    const Picture tiled = Tile2x2(picture);
    Race race;
    race.Add(kPlain, EngineRun(picture, PlainKernels()));
    race.Add(kEngine, EngineRun(picture, FastestKernels()));
    // An empty Run is not entered, and PrintRatio then leaves out the vips line because it finds
    // no such name.
    if (const Run vips = VipsRun(picture)) race.Add(kVips, vips);
    race.Add(kTiled, EngineRun(tiled, FastestKernels()));
    race.Add(kCramped, EngineRun(picture, FastestKernels(), kLittleMemory));
    race.Add(kBmpSave, SaveRun(picture, FileKind::Bmp));
    race.Add("whole save, JPEG", SaveRun(picture, FileKind::Jpeg));
    race.Add("whole save, TIFF", SaveRun(picture, FileKind::Tiff));
    race.Add("whole save, TIFF with LZW", SaveRun(picture, FileKind::TiffLzw));
    race.Hold(kRounds);

    race.PrintTimes();
    race.PrintRatio("plain kernels / engine", kPlain, kEngine);
    race.PrintRatio("vips / engine", kVips, kEngine);
    // The tiled picture has four times the pixels, so a quarter of the ratio compares equal work:
    // 4.4 s against 1.0 s prints 1.10.
    race.PrintRatio("tiled / engine, per output pixel", kTiled, kEngine, 1.0 / 4);
    race.PrintRatio("within 64 MB / engine", kCramped, kEngine);
    race.PrintRatio("whole BMP save / plain kernels", kBmpSave, kPlain);
}

}  // namespace
}  // namespace bench

// A run that fails throws out of Hold, so its message goes to stderr and the exit code is 1, with
// no table of times printed.
int wmain(int count, wchar_t** arguments) {
    try {
        bench::Benchmark(count > 1 ? standin::LoadPicture(arguments[1])
                                   : standin::DrawTestCard(1500, 1000));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
