#!/usr/bin/env bash
# Clicking "Copy hex code to clipboard" in the real window puts the hex code
# of the colour shown on the X clipboard, as plain text without a line end,
# and the Close button then ends the program cleanly. Without a colour
# argument the window shows black; with one, the colour it names.
# Usage: clipboard_test.sh PATH-TO-HUEBENCH [COLOUR-ARGUMENT EXPECTED-HEX]
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1
colour=("${@:2:1}")
expected_hex=${3:-#000000}

open_huebench "$app" "${colour[@]}"
# Button5 (copy) is at 288,231 size 185x25, Button1 (Close) at 768,232 size 73x25.
xdotool mousemove --sync $((CX + 288 + 92)) $((CY + 231 + 12)) click 1
wait_until clipboard >/dev/null || fail "nothing on the clipboard after the click"

text=$(clipboard | od -An -c | tr -s ' ')
expected=$(printf '%s' "$expected_hex" | od -An -c | tr -s ' ')
[ "$text" = "$expected" ] || fail "clipboard holds [$text], expected [$expected]"
targets=$(xclip -selection clipboard -o -t TARGETS 2>/dev/null || true)
if grep -qiE 'image/|text/html|text/uri-list' <<<"$targets"; then
  fail "clipboard offers more than plain text: $targets"
fi

xdotool mousemove --sync $((CX + 768 + 36)) $((CY + 232 + 12)) click 1
finish_app "Close after the copy"
echo "PASS"
