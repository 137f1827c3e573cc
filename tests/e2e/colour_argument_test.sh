#!/usr/bin/env bash
# A colour on the command line is the colour the window starts with: after
# `huebench '#3366cc'` the copy button puts #3366CC on the X clipboard, and
# the Close button ends the program cleanly with exit status 0.
# Usage: colour_argument_test.sh PATH-TO-HUEBENCH
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1

start_app "$app" '#3366cc'
win=$(wait_window '^Huebench 2 / Color coordinates$') || true
[ -n "$win" ] || { cat "$APP_LOG" >&2; fail "no Huebench window"; }
wait_shown "$win"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true

# The client area (855 x 269) sits at the bottom centre of the window, inside
# whatever frame the window draws itself. Button5 (copy) is at 288,231 size
# 185x25, Button1 (Close) at 768,232 size 73x25.
window_geometry "$win"
frame=$(( (WW - 855) / 2 ))
top=$(( WH - 269 - frame ))
xdotool mousemove --window "$win" $((frame + 288 + 92)) $((top + 231 + 12)) click 1
clipboard_text() { xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null; }
wait_until clipboard_text >/dev/null || fail "nothing on the clipboard after the click"

text=$(clipboard_text | od -An -c | tr -s ' ')
expected=$(printf '#3366CC' | od -An -c | tr -s ' ')
[ "$text" = "$expected" ] || fail "clipboard holds [$text], expected [$expected]"

xdotool mousemove --window "$win" $((frame + 768 + 36)) $((top + 232 + 12)) click 1
finish_app "Close after the copy"
echo "PASS"
