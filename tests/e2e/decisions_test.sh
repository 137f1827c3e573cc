#!/usr/bin/env bash
# The contrast and palette decisions with real X input: the contrast tab's
# "Pick…" starts the magnifier, and a click on a window of known pixels
# (pick_target's #3366CC square) makes that pixel the background (read back
# through the sample's menu, "Copy background as hex"); in the palette tab a
# click on "Check…" opens the check of the chosen palette, and Esc closes it
# while the window stays.
# Usage: decisions_test.sh PATH-TO-HUEBENCH PATH-TO-PICK-TARGET
set -euo pipefail
app=$1
target=$2
source "$(dirname "$0")/../../tools/xsession.sh"

readonly PANEL=210 CLASSIC=269 TX=40 TY=700
mkdir -p "$XDG_CONFIG_HOME/Huebench" "$XDG_DATA_HOME/huebench"
printf '[More]\nopen=true\ntab=contrast\n' >"$XDG_CONFIG_HOME/Huebench/huebench.conf"
cat >"$XDG_DATA_HOME/huebench/palettes.json" <<'JSON'
{"format": "huebench-palettes", "version": 1, "palettes": [
 {"id": "1a2b3c4d", "name": "Brand", "colours": [
  {"name": "Alert", "hex": "#D62728"}, {"name": "Go", "hex": "#5A8A00"}, {"name": "Ink", "hex": "#1B1F3B"}]}]}
JSON

client_origin() {
  window_geometry "$WIN"
  local frame=$(((WW - 855) / 2))
  CX=$((WX + frame)); CY=$((WY + WH - CLASSIC - PANEL - frame))
}
click_at() { xdotool mousemove --sync $((CX + $1)) $((CY + $2)) click "${3:-1}"; }
pixel_is() { [ "$(import -window root -crop 1x1+$1+$2 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1)" = "$3" ]; }
magnifier_shown() { [ -n "$(xdotool search --onlyvisible --name '^Huebench magnifier$' 2>/dev/null)" ]; }
menu_open() { xdotool search --onlyvisible --class huebench | grep -vqx "$WIN"; }
check_window() { xdotool search --onlyvisible --name '^Check of "Brand"$' 2>/dev/null | head -n1; }
check_shown() { [ -n "$(check_window)" ]; }
check_gone() { [ -z "$(check_window)" ]; }
copy_background() {
  click_at 180 380 3
  wait_until menu_open || fail "no menu on the contrast sample"
  sleep 0.3
  xdotool key --clearmodifiers Down Return
}

"$target" "$TX" "$TY" &
_e2e_pids+=($!)
wait_until pixel_is $((TX + 1)) $((TY + 1)) '#3366CC' || fail "the pick target did not show"

open_huebench "$app" '#777777'
client_origin
background=$(copied copy_background)
[ "$background" = "#FFFFFF" ] || fail "the background starts as $background, expected #FFFFFF"

# "Pick…" beside the background's field, then a click on the target's square.
click_at 323 459
wait_until magnifier_shown || fail "Pick… did not start the magnifier"
xdotool mousemove --sync $((TX + 20)) $((TY + 20))
sleep 0.3
xdotool click 1
wait_until -t 5 bash -c '! xdotool search --onlyvisible --name "^Huebench magnifier$" >/dev/null 2>&1' ||
  fail "the magnifier stayed after the click"
activate "$WIN"
background=$(copied copy_background)
[ "$background" = "#3366CC" ] || fail "the picked background is $background, expected #3366CC"
wait_until grep -qix 'background=#3366CC' "$XDG_CONFIG_HOME/Huebench/huebench.conf" ||
  fail "the picked background was not kept"

# The palette tab's "Check…" opens the check of "Brand"; Esc closes it.
xdotool key --clearmodifiers alt+p
click_at 617 356
wait_until check_shown || fail "Check… showed no check of the palette"
activate "$(check_window)"
xdotool key --clearmodifiers Escape
wait_until check_gone || fail "Esc did not close the check"
kill -0 "$APP_PID" || fail "the program ended with the check"

activate "$WIN"
xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "PASS: decisions"
