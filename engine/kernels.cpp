#include "engine/kernels.h"

#include "engine/avx2/avx2_kernels.h"

namespace Ovscale {
namespace {

constexpr Kernels kPlain;
constexpr Avx2Kernels kAvx2;

// Also false where the system does not preserve the wide registers.
bool CanRunAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

}  // namespace

const Kernels& PlainKernels() {
    return kPlain;
}

const Kernels& FastestKernels() {
    static const Kernels& fastest = CanRunAvx2() ? kAvx2 : kPlain;
    return fastest;
}

}  // namespace Ovscale
