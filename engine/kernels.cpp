#include "engine/kernels.h"

namespace Ovscale {

const Kernels& PlainKernels() {
    static constexpr Kernels kPlain;
    return kPlain;
}

const Kernels& FastestKernels() {
    return PlainKernels();
}

}  // namespace Ovscale
