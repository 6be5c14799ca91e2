#!/usr/bin/env bash
# Builds libjpeg-turbo and libtiff for 32-bit Windows from Debian's source packages, as static
# archives in build/codecs.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
prefix=$top/build/codecs
work=$prefix/work
rm -rf "$prefix"
mkdir -p "$work" "$prefix/licenses"
cd "$work"

# Runs a command and shows its output only when it fails.
quietly() {
    "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; return 1; }
}

# build SOURCE_FOLDER CMAKE_OPTION...
build() {
    quietly cmake -S "$1" -B "$1.build" -G Ninja --toolchain "$top/cmake/mingw-i686.cmake" \
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix" \
        "-DCMAKE_INSTALL_LIBDIR=$prefix/lib" "${@:2}"
    quietly cmake --build "$1.build" --target install
}

quietly "$top/scripts/private-apt.sh" deb-src bookworm source libjpeg-turbo/bookworm tiff/bookworm
jpeg=$(find . -maxdepth 1 -type d -name 'libjpeg-turbo-*')
tiff=$(find . -maxdepth 1 -type d -name 'tiff-*')

build "$jpeg" -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON
build "$tiff" -DBUILD_SHARED_LIBS=OFF -DZLIB_USE_STATIC_LIBS=ON \
    -D{tiff-tools,tiff-tests,tiff-contrib,tiff-docs,cxx}=OFF \
    -D{jpeg,old-jpeg,jbig,lerc,libdeflate,lzma,webp,zstd}=OFF

cat "$jpeg/LICENSE.md" "$jpeg/README.ijg" >"$prefix/licenses/libjpeg-turbo.txt"
cp "$tiff/LICENSE.md" "$prefix/licenses/libtiff.txt"
rm -rf "$work"
