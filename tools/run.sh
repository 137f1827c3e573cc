#!/usr/bin/env bash
# Builds Huebench and starts it. With a display it simply runs the program.
# Without one it starts the program on a virtual X server with a window
# manager, saves a screenshot of the window, closes it with Esc, says where the
# screenshot is, and ends. Arguments go to the program (a colour to start with,
# e.g. tools/run.sh '#3366cc'). HUEBENCH_MORE=spaces, contrast, vision, palette or generate
# starts it with the "More" panel open on that tab (through the settings file of
# a config folder of this run alone, with a data folder of its own for the
# history and palettes), e.g. HUEBENCH_MORE=contrast tools/run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

source tools/buildcache.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${CACHE_ARGS[@]}" >/dev/null
cmake --build build/release -j "$(nproc)" --target huebench
app=$PWD/build/release/huebench

more=${HUEBENCH_MORE:-}
case "$more" in
  ""|spaces|contrast|vision|palette|generate) ;;
  *) echo "run.sh: HUEBENCH_MORE must be spaces, contrast, vision, palette or generate, not '$more'" >&2; exit 2 ;;
esac
# Settings with the panel open on the tab, in a config folder of its own, and
# an empty data folder beside it.
more_settings() {
  export XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data
  mkdir -p "$XDG_CONFIG_HOME/Huebench" "$XDG_DATA_HOME"
  printf '[More]\nopen=true\ntab=%s\n' "$more" >"$XDG_CONFIG_HOME/Huebench/huebench.conf"
}

if [ -n "${DISPLAY:-}" ]; then
  if [ -n "$more" ]; then
    config=$(mktemp -d)
    trap 'rm -rf "$config"' EXIT
    more_settings "$config"
    "$app" "$@"
    exit
  fi
  exec "$app" "$@"
fi

shot=${HUEBENCH_SCREENSHOT:-$PWD/build/huebench-screenshot.png}
source tools/xsession.sh
[ -z "$more" ] || more_settings "$E2E_WORK/more"
start_app "$app" "$@"
win=$(wait_window '^Huebench 2 / ') || true
[ -n "$win" ] || { cat "$APP_LOG" >&2; fail "Huebench's window did not appear"; }
wait_shown "$win"
mkdir -p "$(dirname "$shot")"
screenshot "$win" "$shot"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "Huebench ran on a virtual display ($DISPLAY); screenshot of its window: $shot"
