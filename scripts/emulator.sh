#!/usr/bin/env bash
# emulator.sh needed | fetch | run COMMAND...
#
# The kernels of some virtual machines run no 32-bit programs, and so no 32-bit Wine. There QEMU
# runs them instead, for one command and all that it starts.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
qemu=$top/build/emulator/qemu-i386

# Bookworm's QEMU ignores MAP_FIXED_NOREPLACE, which costs Wine minutes at every start. Trixie's is
# linked statically, so it is only unpacked.
fetch() {
    mkdir -p "${qemu%/*}"
    cd "${qemu%/*}"
    "$top/scripts/private-apt.sh" deb trixie --quiet=2 download qemu-user/trixie
    dpkg-deb --fsys-tarfile qemu-user_*.deb | tar --extract --strip-components=3 ./usr/bin/qemu-i386
    rm qemu-user_*.deb
}

# The rule for i386 ELF files holds in a namespace of the command's own, which needs Linux 6.7.
run() {
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    exec unshare --map-root-user --mount bash -ec '
        mount -t binfmt_misc none /proc/sys/fs/binfmt_misc
        echo "$1" >/proc/sys/fs/binfmt_misc/register
        /lib/ld-linux.so.2 --version >/dev/null
        exec "${@:2}"' "$0" ":i386:M::$magic:$mask:$qemu:P" "$@"
}

case $1 in
needed) ! /lib/ld-linux.so.2 --version >/dev/null 2>&1 ;;
fetch) [[ -x $qemu ]] || fetch ;;
run) run "${@:2}" ;;
*) exit 2 ;;
esac
