#!/usr/bin/env bash
# A drag within the window at once after start-up lands where the pointer
# is: the program starts with the "More" panel open on the "Palette" tab (the
# window placed by openbox, never moved), and a real drag moves the palette's
# second colour onto its first. Where Qt kept a wrong idea of the window's
# place, the drop went to another control (the window took the colour and
# nothing moved), so this runs over several starts, each in a fresh state.
# Usage: fresh_window_drag_test.sh PATH-TO-HUEBENCH PATH-TO-TONEGRID
set -euo pipefail
app=$1
tonegrid=$2
source "$(dirname "$0")/../../tools/xsession.sh"

readonly PANEL=210 CLASSIC=269
# The palette's first colour, and the step to its second.
readonly PALETTE_X=24 PALETTE_Y=383 STEP=132
data=$XDG_DATA_HOME/huebench
palette() { "$tonegrid" palette show "$data/palettes.json" | sed -n 's/^  \(#[0-9A-F]\{6\}\).*/\1/p' | tr '\n' ' '; }
palette_is() { [ "$(palette)" = "$1" ]; }
copy_hex() { xdotool mousemove --sync $((CX + 380)) $((CY + 243)) click 1; }   # "Copy hex code to clipboard"

for start in 1 2 3 4 5; do
  rm -rf "$XDG_CONFIG_HOME/Huebench" "$data"
  mkdir -p "$XDG_CONFIG_HOME/Huebench" "$data"
  printf '[More]\nopen=true\ntab=palette\n' >"$XDG_CONFIG_HOME/Huebench/huebench.conf"
  cat >"$data/palettes.json" <<'JSON'
{"format": "huebench-palettes", "version": 1, "palettes": [{"id": "p1", "name": "Pair", "colours": [
  {"name": "", "hex": "#FF0000"}, {"name": "", "hex": "#00FF00"}]}]}
JSON
  open_huebench "$app" '#123456'
  # open_huebench measured the classic window; the panel sits below it.
  CY=$((CY - PANEL))
  slow_drag $((CX + PALETTE_X + STEP)) $((CY + PALETTE_Y)) $((CX + PALETTE_X)) $((CY + PALETTE_Y))
  wait_until -t 5 palette_is '#00FF00 #FF0000 ' ||
    fail "start $start: after the drag the palette reads $(palette) (window at $(xdotool getwindowgeometry "$WIN" | sed -n 's/.*Position: //p'))"
  [ "$(copied copy_hex)" = '#123456' ] || fail "start $start: the drop changed the window's colour to $(clipboard)"
  xdotool key --clearmodifiers Escape
  finish_app "Esc after start $start"
done
echo "PASS: a drag at once after start-up moved the colour in each of 5 starts"
