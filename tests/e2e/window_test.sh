#!/usr/bin/env bash
# The built program on a real X server with a window manager: its window
# appears captioned and centred, shows its controls, and Esc ends the
# program with exit code 0 and no warning.
# Usage: window_test.sh PATH-TO-HUEBENCH
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1

open_huebench "$app"
win=$WIN

# Centred on the 1280 x 800 screen: the window's middle within a few pixels
# of the screen's (the window manager's own frame may shift it slightly).
window_geometry "$win"
cx=$((WX + WW / 2)); cy=$((WY + WH / 2))
echo "window at ${WX},${WY} size ${WW}x${WH}, centre ${cx},${cy}"
(( WW >= 855 && WH >= 269 )) || fail "window ${WW}x${WH} is smaller than its client area 855x269"
(( cx >= 620 && cx <= 660 && cy >= 370 && cy <= 430 )) || fail "window centre ${cx},${cy} is not at the screen's centre 640,400"

# The screenshot shows the window: many colours and real contrast, not a blank.
shot=$E2E_WORK/window.png
screenshot "$win" "$shot"
colours=$(identify -format '%k' "$shot")
spread=$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation]' info:)
echo "screenshot: $colours colours, grey deviation $spread"
(( colours > 8 )) || fail "screenshot has only $colours colours"
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "screenshot looks blank (deviation $spread)"
if [ -n "${HUEBENCH_E2E_SHOT:-}" ]; then cp "$shot" "$HUEBENCH_E2E_SHOT"; fi

activate "$win"
xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "PASS"
