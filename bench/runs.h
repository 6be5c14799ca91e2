#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/kernels.h"
#include "race.h"
#include "standin/export_driver.h"
#include "standin/picture.h"

// The ways to enlarge a picture that the benchmark compares. The picture must outlive the Run.
namespace bench {

constexpr int kScale = 4;
constexpr uint8_t kEffectLevel = 128;

// The engine alone, from memory to nowhere, with at most `memoryLimit` bytes to allocate.
Run EngineRun(const standin::Picture& picture, const Ovscale::Kernels& kernels,
              size_t memoryLimit = SIZE_MAX);

// A save through the built module and its dialogs as a new user finds them, from the first row
// that the host is asked for until the module returns.
Run SaveRun(const standin::Picture& picture, standin::FileKind kind);

// The program vips with its bicubic kernel on one thread, from file to file in the current folder.
// Empty unless this is Wine on a machine that has the program.
Run VipsRun(const standin::Picture& picture);

}  // namespace bench
