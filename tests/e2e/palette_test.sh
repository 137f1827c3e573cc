#!/usr/bin/env bash
# The history and the palettes with real X input: three colours settled with
# the mouse (a drag let go, a click on a slider's track) and the keyboard
# (arrow keys, then still) lead the history in that order, in history.json and
# on the strip's first swatch; a colour pinned from the strip's menu and named
# in place; the palette exported as .gpl through the file dialog with a typed
# path, and imported again into a new palette, where a colour is moved by a
# drag. Then the program is killed
# (SIGKILL) at several moments of a run of saves (Ctrl+D held down): each
# time palettes.json still reads, nothing was moved aside, and the program
# starts again on it.
# Usage: palette_test.sh PATH-TO-HUEBENCH PATH-TO-TONEGRID
set -euo pipefail
app=$1
tonegrid=$2
source "$(dirname "$0")/../../tools/xsession.sh"

readonly PANEL=210 CLASSIC=269
data=$XDG_DATA_HOME/huebench
# Starts on the "Palette" tab, as a user who left it open.
mkdir -p "$XDG_CONFIG_HOME/Huebench"
printf '[More]\nopen=true\ntab=palette\n' >"$XDG_CONFIG_HOME/Huebench/huebench.conf"

client_origin() {
  window_geometry "$WIN"
  local frame=$(((WW - 855) / 2))
  CX=$((WX + frame)); CY=$((WY + WH - CLASSIC - PANEL - frame))
}
at() { xdotool mousemove --sync $((CX + $1)) $((CY + $2)); }
click_at() { at "$1" "$2"; xdotool click "${3:-1}"; }
# Status 0 when the pixel at client X Y is COLOUR (for wait_until, which runs it again each time).
# Waits for the file dialog titled TITLE, types PATH into its name field and
# presses Enter.
in_file_dialog() {  # TITLE PATH
  wait_until -t 10 xdotool search --onlyvisible --name "^$1\$" >/dev/null || fail "no dialog \"$1\""
  activate "$(xdotool search --onlyvisible --name "^$1\$" | head -n1)"
  sleep 0.3
  xdotool type --delay 10 "$2"
  xdotool key --clearmodifiers Return
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
pixel() { import -window root -crop 1x1+$((CX + $1))+$((CY + $2)) -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1; }
copy_hex() { click_at 380 243; }   # "Copy hex code to clipboard"
# The colours of a palette file, one hex code a line, in order.
colours_of() { "$tonegrid" palette show "$1" | sed -n 's/^  \(#[0-9A-F]\{6\}\).*/\1/p'; }
history() { [ -f "$data/history.json" ] && colours_of "$data/history.json"; }
history_is() { [ "$(history | tr '\n' ' ')" = "$1" ]; }
menu_open() { xdotool search --onlyvisible --class huebench | grep -vqx "$WIN"; }
menu_closed() { ! menu_open; }
# The place of the History strip's first swatch and of the palette's first colour.
readonly FIRST_SWATCH_X=74 FIRST_SWATCH_Y=314 PALETTE_X=24 PALETTE_Y=383

open_huebench "$app"
client_origin
[ ! -e "$data" ] || fail "the store was written at start-up: $(ls -A "$data")"

# 1. The mouse: the red slider's thumb dragged and let go.
at 183 36
xdotool mousedown 1
for x in 200 230 260 290; do at "$x" 36; sleep 0.05; done
sleep 0.3
[ -z "$(history || true)" ] || fail "a step of the drag was settled: $(history)"
xdotool mouseup 1
first=$(copied copy_hex)
wait_until history_is "$first " || fail "history after the drag: $(history | tr '\n' ' '), expected $first"

# 2. The keyboard: the green slider's thumb clicked (nothing changes), five
#    steps to the right, then still.
click_at 183 77
xdotool key --clearmodifiers Right Right Right Right Right
sleep 0.2
history_is "$first " || fail "settled before the keys were still: $(history | tr '\n' ' ')"
second=$(copied copy_hex)
[ "$second" != "$first" ] || fail "the keys did not change the colour"
wait_until history_is "$second $first " || fail "history after the keys: $(history | tr '\n' ' ')"

# 3. The mouse again: a click on the blue slider's track, right of its thumb.
click_at 400 117
third=$(copied copy_hex)
[ "$third" != "$second" ] || fail "the click on the track did not change the colour"
wait_until history_is "$third $second $first " || fail "history after the track click: $(history | tr '\n' ' ')"
wait_until pixel_is $FIRST_SWATCH_X $FIRST_SWATCH_Y "$third" ||
  fail "the strip's first swatch shows $(pixel $FIRST_SWATCH_X $FIRST_SWATCH_Y), expected $third"

# Pin the first swatch from its menu, then name it in place: its menu's
# "Rename…", the name typed, Enter.
click_at $FIRST_SWATCH_X $FIRST_SWATCH_Y 3
wait_until menu_open || fail "no menu on the history swatch"
xdotool key --clearmodifiers p
wait_until test -f "$data/palettes.json" || fail "pinning wrote no palettes.json"
palette_is() { [ "$(colours_of "$data/palettes.json")" = "$1" ]; }
wait_until palette_is "$third" || fail "pinned: $(colours_of "$data/palettes.json"), expected $third (history: $(history | tr "\n" " "))"
wait_until pixel_is $PALETTE_X $PALETTE_Y "$third" || fail "the palette shows $(pixel $PALETTE_X $PALETTE_Y)"
click_at $PALETTE_X $PALETTE_Y 3
wait_until menu_open || fail "no menu on the palette colour"
xdotool key --clearmodifiers n
wait_until menu_closed || fail "the palette colour's menu stayed open"
sleep 0.3
xdotool type --delay 20 'Deep sea'
xdotool key --clearmodifiers Return
wait_until grep -q '"Deep sea"' "$data/palettes.json" || fail "the name did not reach palettes.json: $(cat "$data/palettes.json")"

# Export through the file dialog, the path typed into its name field.
out=$E2E_WORK/exported.gpl
click_at 805 356
in_file_dialog 'Export palette' "$out"
wait_until test -f "$out" || fail "nothing exported to $out"
head -n1 "$out" | grep -qx 'GIMP Palette' || fail "the export is no GIMP palette: $(cat "$out")"
"$tonegrid" palette show "$out" | grep -q "^  $third  Deep sea$" || fail "exported: $("$tonegrid" palette show "$out")"
rgb=$(printf '%3d %3d %3d' 0x${third:1:2} 0x${third:3:2} 0x${third:5:2})
grep -q "^$rgb[[:space:]]*Deep sea$" "$out" || fail "no line '$rgb Deep sea' in the export: $(cat "$out")"

# Import it again: a second palette with the same colour and name.
click_at 722 356
in_file_dialog 'Import palettes' "$out"
two_palettes() { [ "$("$tonegrid" palette show "$data/palettes.json" | grep -c '^Palette: ')" -eq 2 ]; }
wait_until two_palettes || fail "after the import: $("$tonegrid" palette show "$data/palettes.json")"
[ "$("$tonegrid" palette show "$data/palettes.json" | grep -c "^  $third  Deep sea$")" -eq 2 ] ||
  fail "the imported palette differs: $("$tonegrid" palette show "$data/palettes.json")"

# Reorder by drag: a pasted colour added with Ctrl+D to the imported palette,
# then dragged from its second place onto the first.
activate "$WIN"
offer_clipboard '#00ff00'
xdotool key --clearmodifiers ctrl+v
xdotool key --clearmodifiers ctrl+d
second_palette() { "$tonegrid" palette show "$data/palettes.json" | awk '/^Palette: /{n++} n==2 && /^  #/{print $1}' | tr '\n' ' '; }
second_palette_is() { [ "$(second_palette)" = "$1" ]; }
wait_until second_palette_is "$third #00FF00 " || fail "Ctrl+D to the imported palette: $(second_palette)"
# The second cell starts where the first one's width (its text's) ends: the
# first place right of the first swatch that shows the added colour.
second_x() { import -window root -crop 600x1+$((CX + PALETTE_X + 20))+$((CY + PALETTE_Y)) -depth 8 txt:- |
  awk -F'[,:]' '/#00FF00/ { print $1; exit }'; }
second_shown() { SECOND_X=$(second_x); [ -n "$SECOND_X" ]; }
wait_until second_shown || fail "the added colour is not second in the list"
SECOND_X=$((PALETTE_X + 20 + SECOND_X + 4))
slow_drag $((CX + SECOND_X)) $((CY + PALETTE_Y)) $((CX + PALETTE_X)) $((CY + PALETTE_Y))
wait_until second_palette_is "#00FF00 $third " || fail "after the drag the palette reads $(second_palette)"
xdotool key --clearmodifiers Escape
finish_app "Esc"

# Killed while it saves: Ctrl+D held down adds the colour again and again,
# each a write of palettes.json; SIGKILL at several moments.
for wait_ms in 150 400 700 1100 1600; do
  open_huebench "$app" '#123456'
  xdotool keydown --clearmodifiers ctrl
  xdotool key --repeat 200 --delay 5 d &
  typist=$!
  sleep "$(awk -v ms="$wait_ms" 'BEGIN { print ms / 1000 }')"
  kill -9 "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  kill "$typist" 2>/dev/null || true
  wait "$typist" 2>/dev/null || true
  xdotool keyup ctrl
  "$tonegrid" palette show "$data/palettes.json" >/dev/null ||
    fail "palettes.json does not read after a SIGKILL at $wait_ms ms: $(head -c 400 "$data/palettes.json")"
  ! ls "$data"/*.bad-* >/dev/null 2>&1 || fail "a file was moved aside: $(ls "$data")"
done
count=$("$tonegrid" palette show "$data/palettes.json" | grep -c '^  #123456')
[ "$count" -gt 0 ] || fail "no colour added by Ctrl+D was kept"
# It starts again on what was saved, and says nothing of damaged files.
open_huebench "$app"
client_origin
sleep 0.5
! grep -q 'could not be read' "$APP_LOG" || { cat "$APP_LOG" >&2; fail "the restarted program found a damaged file"; }
xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "PASS: palette ($count colours added with Ctrl+D survived the kills)"
