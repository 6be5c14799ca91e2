/*
 * Checks that the vector kernels produce the same bytes as the plain ones, by running whole resize
 * jobs with each and comparing the output. The parameterised tests repeat this for every subject,
 * over all levels and over a range of widths. A last test uses marked kernels to show that a job
 * really calls the set it is given.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "resize_job.h"

namespace {

using namespace Ovscale;

// Slopes of a few levels, where the thresholds for flat areas and weak directions decide.
Image DrawFaintNoise(Size size) {
    Image image = DrawNoise(size);
    for (size_t i = 0; i < image.bytes.size(); ++i) {
        // The divisor grows by one every 8 bytes from 4 to 63 and then starts again, so values
        // stay between 100 and 162. At byte 80 it is 14, and a noise value of 200 becomes 100 +
        // 200 % 14 = 104.
        image.bytes[i] = static_cast<uint8_t>(100 + image.bytes[i] % (4 + i / 8 % 60));
    }
    return image;
}

struct Subject {
    const char* name;
    Image (*draw)(Size);
};

constexpr Subject kSubjects[] = {{"Rings", DrawRings},
                                 {"Noise", DrawNoise},
                                 {"FaintNoise", DrawFaintNoise},
                                 {"BlackAndWhite", DrawBlackAndWhite}};

class VectorKernels : public testing::TestWithParam<Subject> {
protected:
    void SetUp() override {
        if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "This processor has no AVX2.";
        // If both were the same set, every comparison below would pass without testing anything.
        ASSERT_NE(&FastestKernels(), &PlainKernels());
    }

    static void ExpectPlainBytes(Size source, Size target, uint8_t noiseLevel, uint8_t edgeLevel) {
        const auto resize = [&](const Kernels& kernels) {
            // Each run draws its own source, so a subject must draw the same image every time.
            ResizeJob job(GetParam().draw(source), target, kernels);
            job.SetLevels(noiseLevel, edgeLevel);
            EXPECT_EQ(job.Run(), ResultCode::Ok);
            return job.output.bytes;
        };
        // Compared inside EXPECT_TRUE so that a failure prints the sizes and levels instead of two
        // whole images. The plus signs print the levels as numbers, not characters.
        EXPECT_TRUE(resize(FastestKernels()) == resize(PlainKernels()))
            << source << " to " << target << " at " << +noiseLevel << ", " << +edgeLevel;
    }
};

TEST_P(VectorKernels, GiveThePlainBytesAtEveryLevel) {
    for (int level = 0; level <= 255; ++level) {
        // The two levels run in opposite directions, so each takes every value in 256 runs. The
        // height meanwhile cycles from 19 to 38.
        ExpectPlainBytes({21, 9}, {84, 19 + level % 20}, 255 - level, level);
    }
}

// From rows shorter than a vector, through every remainder, to rows of several vectors.
TEST_P(VectorKernels, GiveThePlainBytesAtEveryWidth) {
    for (int32_t width = 9; width <= 52; ++width) {
        // Width 10 goes to 41, then 2, then 30: slightly past four times, shrinking while the
        // height grows, and exactly three times at an unchanged height.
        ExpectPlainBytes({width, 12}, {4 * width + width % 3, 41}, 192, 255);
        ExpectPlainBytes({width, 12}, {width - 8, 50}, 128, 128);
        ExpectPlainBytes({width, 12}, {3 * width, 12}, 64, 192);
    }
}

INSTANTIATE_TEST_SUITE_P(Engine, VectorKernels, testing::ValuesIn(kSubjects),
                         [](const auto& info) { return info.param.name; });

// Without this, the comparisons above could be of one set of kernels with itself.
TEST(Kernels, ScalerRunsTheOnesItIsGiven) {
    struct Marking : Kernels {
        void Denoise(const NoiseTables&, NoiseSite, uint8_t* dst, int32_t count,
                     int) const override {
            std::fill_n(dst, count * kChannels, 0);
        }
        void BlendColumns(RowPair rows, const int32_t* offsets, const uint8_t* fractions,
                          uint8_t* dst, int32_t count) const override {
            Kernels::BlendColumns(rows, offsets, fractions, dst, count);
            std::transform(dst, dst + count * kChannels, dst,
                           [](uint8_t value) { return value + 1; });
        }
    } kernels;
    ResizeJob job(DrawImage({15, 15}, [](int, int, int) { return 200; }), {31, 31}, kernels);
    ASSERT_EQ(job.Run(), ResultCode::Ok);
    // The flat 200 can only end as 1 if both overrides ran: Denoise wipes it to 0 and BlendColumns
    // then adds 1.
    EXPECT_EQ(job.output.bytes[job.output.bytes.size() / 2], 1);
}

}  // namespace
