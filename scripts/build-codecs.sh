#!/usr/bin/env bash
# Builds libjpeg-turbo and libtiff for 32-bit Windows from Debian's source packages, as static
# archives in build/codecs.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
prefix=$top/build/codecs
work=$prefix/work
rm -rf "$prefix"
mkdir -p "$work"/apt/{sources,lists/partial,cache} "$prefix/licenses"
cd "$work"

# Runs a command and shows its output only when it fails.
quietly() {
    "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; return 1; }
}

# Asks the archives that the machine takes bookworm's packages from for their sources, in an apt
# state of its own: the machine's stays as it is.
fetch_sources() {
    apt-get indextargets --no-release-info --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Created-By: Packages' 'Release: bookworm' 'Component: main' | sort -u >apt/sources/debian.list
    local apt=(apt-get -o "Dir::Etc::SourceParts=$work/apt/sources" -o Dir::Etc::SourceList=/dev/null
        -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
    "${apt[@]}" update && "${apt[@]}" source "$@"
}

# build SOURCE_FOLDER CMAKE_OPTION...
build() {
    quietly cmake -S "$1" -B "$1.build" -G Ninja --toolchain "$top/cmake/mingw-i686.cmake" \
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix" \
        "-DCMAKE_INSTALL_LIBDIR=$prefix/lib" "${@:2}"
    quietly cmake --build "$1.build" --target install
}

quietly fetch_sources libjpeg-turbo/bookworm tiff/bookworm
jpeg=$(find . -maxdepth 1 -type d -name 'libjpeg-turbo-*')
tiff=$(find . -maxdepth 1 -type d -name 'tiff-*')

build "$jpeg" -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON
build "$tiff" -DBUILD_SHARED_LIBS=OFF -DZLIB_USE_STATIC_LIBS=ON \
    -D{tiff-tools,tiff-tests,tiff-contrib,tiff-docs,cxx}=OFF \
    -D{jpeg,old-jpeg,jbig,lerc,libdeflate,lzma,webp,zstd}=OFF

cat "$jpeg/LICENSE.md" "$jpeg/README.ijg" >"$prefix/licenses/libjpeg-turbo.txt"
cp "$tiff/LICENSE.md" "$prefix/licenses/libtiff.txt"
rm -rf "$work"
