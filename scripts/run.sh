#!/usr/bin/env bash
# run.sh [IMAGE]
#
# Opens the export dialog in the stand-in host. Without a display, has the stand-in work the dialogs
# itself and save a 4x enlargement.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
standin=(wine "$top/build/windows/standin/standin.exe")

if [[ -n ${DISPLAY:-} ]]; then
    exec "$top/scripts/with-wine.sh" --prefix run --own-display "${standin[@]}" --export "$@"
fi

file=$top/build/run/enlarged.jpg
mkdir -p "$(dirname "$file")"
rm -f "$file"
"$top/scripts/with-wine.sh" "${standin[@]}" --save "Z:${file//\//\\}" "$@"
echo "No display, so a 4x enlargement was saved to $file"
