#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scaler_dir8.h"
#include "tests/support/images/test_images.h"

// One run of a ScalerDir8 over an image in memory. It fails the test unless rows are asked for
// singly and inside the source, arrive singly and in order, and the progress never goes back.
class ResizeJob {
public:
    ResizeJob(Image source, Size target,
              const Ovscale::Kernels& kernels = Ovscale::FastestKernels());

    void SetLevels(uint8_t noise, uint8_t edge);
    int32_t Run();
    // Refuses ever smaller allocations, until the engine settles on strips of at most `rows`.
    int32_t RunInStrips(int32_t rows);

    // The source rows that were asked for in one go at the start.
    int32_t FirstStripRows() const;

    Ovscale::ScalerDir8 scaler;

    // What each callback answers, given 'r', 'w' or 'p' for read, write or progress.
    std::function<int32_t(char call)> answer = [](char) { return 0; };

    std::string calls;  // those letters, in order
    std::vector<int32_t> rowsRead;
    std::vector<float> percents;
    Image output;

private:
    static int32_t Read(uint8_t** pixels, int32_t left, int32_t top, int32_t width, int32_t rows,
                        void* context);
    static int32_t Write(const uint8_t* pixels, int32_t left, int32_t top, int32_t width,
                         int32_t rows, void* context);
    static int32_t Progress(float percent, int32_t, int32_t, int32_t, void* context);

    int32_t Record(char call);

    Image source;
    std::vector<uint8_t> lentRow;
};
