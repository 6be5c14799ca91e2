#!/usr/bin/env bash
# with-wine.sh [--prefix NAME] [--own-display] COMMAND...
#
# Runs a command with the Wine prefix build/wine/NAME ("tests" unless named) up and ready, on a
# virtual display unless --own-display asks for the caller's. The command runs in English; a program
# started inside it with LC_ALL=ja_JP.UTF-8 has the ANSI code page 932.
set -euo pipefail

wine_dir=$(cd "$(dirname "$0")/.." && pwd)/build/wine
name=tests
if [[ $1 == --prefix ]]; then
    name=$2
    shift 2
fi
if [[ $1 != --own-display ]]; then
    # Nothing manages windows there, and Wine would wait two seconds for that at every close.
    WINDOW_MANAGER_PRESENT=N exec xvfb-run --auto-servernum \
        --server-args='-screen 0 1280x1024x24 -noreset' "$0" --prefix "$name" --own-display "$@"
fi
shift

emulator=$(dirname "$0")/emulator.sh
if "$emulator" needed; then
    exec "$emulator" run "$0" --prefix "$name" --own-display "$@"
fi

export WINEPREFIX=$wine_dir/$name WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
export LOCPATH=$wine_dir/locales

in_english() {
    env LC_ALL=en_US.UTF-8 "$@"
}

# set_value KEY OPTION...
set_value() {
    in_english wine reg add "$@" /f >/dev/null 2>&1
}

stop_wine() {
    wineserver --kill 2>/dev/null || true
    wineserver --wait
}

mkdir -p "$WINEPREFIX" "$LOCPATH"
for locale in en_US ja_JP; do
    [[ -d $LOCPATH/$locale.UTF-8 ]] || localedef -i $locale -f UTF-8 "$LOCPATH/$locale.UTF-8"
done

# One server for the whole command: without it every program pays for starting Wine again.
stop_wine
wineserver --persistent
trap stop_wine EXIT
set_value 'HKCU\Software\Wine\X11 Driver' /v Managed /d "${WINDOW_MANAGER_PRESENT:-Y}"
# Where captions and message boxes get their Japanese glyphs.
set_value 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /d IPAPGothic
# Sends the help page to the desktop's browser. mshtml, disabled above, would have written this.
set_value 'HKCR\.html' /ve /d htmlfile

# Wine opens its desktop for the first window and closes it when the last program leaves. An idle
# shell keeps it open; rundll32 without arguments is the shortest way to make a window.
wineserver --wait | in_english wine cmd >/dev/null 2>&1 &
in_english wine rundll32 >/dev/null 2>&1 || true

in_english "$@"
