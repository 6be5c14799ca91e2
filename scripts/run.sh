#!/usr/bin/env bash
# run.sh [IMAGE]
#
# Opens the export dialog in the stand-in host. Without a display, has the stand-in work the dialogs
# itself and save a 4x enlargement. LC_ALL=ja_JP.UTF-8 gives code page 932 and the Japanese texts.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
locale=en_US.UTF-8 language_id=9
if [[ ${LC_ALL:-} == ja_JP* ]]; then
    locale=ja_JP.UTF-8 language_id=17
    export LC_ALL=C.UTF-8 # only Wine needs the locale, which the machine may lack
fi
standin=(env "LC_ALL=$locale" wine "$top/build/windows/standin/standin.exe")

if [[ -n ${DISPLAY:-} ]]; then
    exec "$top/scripts/with-wine.sh" --prefix run --own-display bash -ec '
        wine reg add "HKLM\Software\ORVELD\Ampliven" /v LanguageID /t REG_DWORD /d "$1" /f >/dev/null
        exec "${@:2}"' "$0" "$language_id" "${standin[@]}" --export "$@"
fi

file=$top/build/run/enlarged.jpg
mkdir -p "$(dirname "$file")"
rm -f "$file"
"$top/scripts/with-wine.sh" "${standin[@]}" --save "Z:${file//\//\\}" "$@"
echo "No display, so a 4x enlargement was saved to $file"
