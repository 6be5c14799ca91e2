#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need, when any is missing.
set -euo pipefail

packages=(
    # Building
    ca-certificates cmake dpkg-dev g++ g++-mingw-w64-i686-posix git libz-mingw-w64-dev make nasm
    ninja-build xz-utils
    # Checking
    clang-format clang-tidy googletest
    # Running
    fonts-ipafont-gothic fonts-liberation fonts-wine locales wine wine32:i386 xauth xvfb
)

installed=$(dpkg-query --show --showformat='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null |
    grep -cx installed || true)

if ((installed != ${#packages[@]})); then
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")

    "${as_root[@]}" dpkg --add-architecture i386
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install --yes --no-install-recommends "${packages[@]}"
fi

emulator=$(dirname "$0")/emulator.sh
if "$emulator" needed; then
    "$emulator" fetch
fi
