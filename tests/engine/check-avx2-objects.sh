#!/usr/bin/env bash
# check-avx2-objects.sh NM OBJECT...
#
# Fails when code compiled for AVX2 could run without the processor having been asked: when an
# object offers the linker any function but the kernels, or has an initialiser.
set -euo pipefail

symbols=$("$1" --defined-only --demangle "${@:2}")
grep -q ' T Ovscale::Avx2Kernels::' <<<"$symbols"
! grep -E ' [TW] |_GLOBAL__sub_I' <<<"$symbols" | grep -v ' T Ovscale::Avx2Kernels::'
