#!/usr/bin/env bash
# Clicking "Copy hex code to clipboard" in the real window puts the hex code
# of the starting colour on the X clipboard, as plain text without a line end.
# Usage: clipboard_test.sh PATH-TO-HUEBENCH
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1

start_app "$app"
win=$(wait_window '^Huebench 2 / Color coordinates$') || true
[ -n "$win" ] || { cat "$APP_LOG" >&2; fail "no Huebench window"; }
wait_shown "$win"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true

# The client area (855 x 269) sits at the bottom centre of the window, inside
# whatever frame the window draws itself; the button is at 288,231 size 185x25.
window_geometry "$win"
frame=$(( (WW - 855) / 2 ))
top=$(( WH - 269 - frame ))
xdotool mousemove --window "$win" $((frame + 288 + 92)) $((top + 231 + 12)) click 1
clipboard_text() { xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null; }
wait_until clipboard_text >/dev/null || fail "nothing on the clipboard after the click"

text=$(xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null | od -An -c | tr -s ' ')
expected=$(printf '#000000' | od -An -c | tr -s ' ')
[ "$text" = "$expected" ] || fail "clipboard holds [$text], expected [$expected]"
targets=$(xclip -selection clipboard -o -t TARGETS 2>/dev/null || true)
if grep -qiE 'image/|text/html|text/uri-list' <<<"$targets"; then
  fail "clipboard offers more than plain text: $targets"
fi

# Esc ends the program, which must leave cleanly.
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers Escape
finish_app "Esc after the copy"
echo "PASS"
