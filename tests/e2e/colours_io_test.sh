#!/usr/bin/env bash
# Colours in and out through the real X clipboard and keyboard: a colour text
# put on the clipboard by another program (xclip) comes in with Ctrl+V (and
# Shift+Insert), and Ctrl+C puts its hex code back; a text that is no colour
# changes nothing (Ctrl+C gives the previous hex again) and shows a notice for
# a few seconds; a colour outside sRGB comes in gamut-mapped, and one with
# alpha comes in opaque, each with a notice.
# Esc then ends the program cleanly.
# Usage: colours_io_test.sh PATH-TO-HUEBENCH
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1

open_huebench "$app"
win=$WIN

clipboard_is_not() { ! clipboard_is "$1"; }
# Paste with KEYS, copy with Ctrl+C; the clipboard must then hold EXPECTED.
paste_then_copy() {
  local text=$1 keys=$2 expected=$3
  offer_clipboard "$text"
  xdotool key --clearmodifiers "$keys"
  xdotool key --clearmodifiers ctrl+c
  wait_until clipboard_is_not "$text" ||
    fail "[$text] with $keys: the clipboard still holds the text after Ctrl+C"
  wait_until clipboard_is "$expected" ||
    fail "[$text] with $keys: Ctrl+C gave [$(clipboard)], expected [$expected]"
  echo "ok: [$text] $keys -> $expected"
}

paste_then_copy 'rgb(51 102 204)' ctrl+v '#3366CC'
paste_then_copy 'rebeccapurple' ctrl+v '#663399'
paste_then_copy '  hsl(0.5turn 100% 50%) ' shift+Insert '#00FFFF'
paste_then_copy 'oklch(0.628 0.258 29.23)' ctrl+v '#FF0000'
paste_then_copy 'lab(44 11 -59)' ctrl+v '#3366CC'

# A colour outside sRGB comes in as its gamut mapping, with a notice.
shot() { screenshot "$win" "$E2E_WORK/$1.png"; }
same_as() {
  shot now
  [ "$(compare -metric AE "$E2E_WORK/$1.png" "$E2E_WORK/now.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]
}
differs_from() { ! same_as "$1"; }
paste_then_copy 'color(display-p3 1 0 0)' ctrl+v '#FF0B0C'
shot mapped
wait_until -t 15 differs_from mapped || fail "the notice for a colour outside sRGB did not go away"
echo "ok: the notice for the mapped colour came and went"

paste_then_copy '#3366cc' ctrl+v '#3366CC'

# Junk: the colour stays, and the notice comes and goes over the window.
shot before
paste_then_copy 'not a colour at all' ctrl+v '#3366CC'
wait_until differs_from before || fail "no notice appeared for a text that is no colour"
wait_until -t 15 same_as before || fail "the notice did not go away"
echo "ok: junk kept #3366CC, the notice came and went"

# A colour with alpha comes in opaque, and a notice says the alpha is dropped:
# the same colour as before, so any change of the picture is the notice.
paste_then_copy '#3366cc80' ctrl+v '#3366CC'
wait_until differs_from before || fail "no notice appeared for a colour with alpha"
wait_until -t 15 same_as before || fail "the notice for the dropped alpha did not go away"
echo "ok: #3366cc80 came in as #3366CC, the notice came and went"

xdotool key --clearmodifiers Escape
finish_app "Esc after pasting and copying"
echo "PASS"
