#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/kernels.h"
#include "race.h"
#include "standin/picture.h"

// The ways to enlarge a picture that the benchmark compares. The picture must outlive the Run.
namespace bench {

constexpr int kScale = 4;
constexpr uint8_t kEffectLevel = 128;

// The engine alone, from memory to nowhere, with at most `memoryLimit` bytes to allocate.
Run EngineRun(const standin::Picture& picture, const Ovscale::Kernels& kernels,
              size_t memoryLimit = SIZE_MAX);

// The program vips with its bicubic kernel on one thread, from file to file in the current folder.
// Empty unless this is Wine on a machine that has the program.
Run VipsRun(const standin::Picture& picture);

}  // namespace bench
