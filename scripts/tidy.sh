#!/usr/bin/env bash
# Runs clang-tidy over everything but the tests, as the Windows build compiles it.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang knows no execution character set but UTF-8, and does not find MinGW's C++ headers by itself.
mkdir -p build/tidy
sed 's/ -fexec-charset=CP932//' build/windows/compile_commands.json >build/tidy/compile_commands.json
headers=$(dirname "$(i686-w64-mingw32-g++-posix -print-libgcc-file-name)")/include/c++

git ls-files '*.cpp' ':!tests' | xargs --max-procs="$(nproc)" --max-args=1 \
    clang-tidy --quiet -p build/tidy --extra-arg={--target=i686-w64-mingw32,-fno-caret-diagnostics} \
    --extra-arg=-isystem{"$headers","$headers/i686-w64-mingw32"}
