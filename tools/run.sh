#!/usr/bin/env bash
# Builds Huebench and starts it. With a display it simply runs the program.
# Without one it starts the program on a virtual X server with a window
# manager, saves a screenshot of the window, says where, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target huebench
app=$PWD/build/release/huebench

if [ -n "${DISPLAY:-}" ]; then
  exec "$app"
fi

shot=${HUEBENCH_SCREENSHOT:-$PWD/build/huebench-screenshot.png}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Pick a free display number from the X server's own choice.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

"$app" &
pids+=($!)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Huebench 2 / Color coordinates$' | head -n1)
sleep 0.5
mkdir -p "$(dirname "$shot")"
import -window root -crop "$(xdotool getwindowgeometry --shell "$win" | awk -F= '
  /^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{printf "%dx%d+%d+%d", w, h, x, y}')" "$shot"
echo "Huebench ran on a virtual display ($DISPLAY); screenshot of its window: $shot"
