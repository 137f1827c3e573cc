#!/usr/bin/env bash
# Builds Huebench and starts it. With a display it simply runs the program.
# Without one it starts the program on a virtual X server with a window
# manager, saves a screenshot of the window, closes it with Esc, says where the
# screenshot is, and ends. Arguments go to the program (a colour to start with,
# e.g. tools/run.sh '#3366cc').
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

source tools/buildcache.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${CACHE_ARGS[@]}" >/dev/null
cmake --build build/release -j "$(nproc)" --target huebench
app=$PWD/build/release/huebench

if [ -n "${DISPLAY:-}" ]; then
  exec "$app" "$@"
fi

shot=${HUEBENCH_SCREENSHOT:-$PWD/build/huebench-screenshot.png}
source tools/xsession.sh
start_app "$app" "$@"
win=$(wait_window '^Huebench 2 / Color coordinates$') || true
[ -n "$win" ] || { cat "$APP_LOG" >&2; fail "Huebench's window did not appear"; }
wait_shown "$win"
mkdir -p "$(dirname "$shot")"
screenshot "$win" "$shot"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "Huebench ran on a virtual display ($DISPLAY); screenshot of its window: $shot"
