#!/usr/bin/env bash
# The "More" panel with real X input: a click on "More" grows the window
# downward with the classic part in place; an oklch() text typed into its row
# and confirmed with Enter becomes the window's colour (tonegrid --to hex's);
# the deutan swatch's pixels are tonegrid simulate's colour; with #777777 the
# contrast tab reads 4.47:1 and fails AA for normal text, "Make it pass"
# passes it and Ctrl+Z brings #777777 back; with the target AAA chosen in
# its list, "Make it pass" reaches 7:1; after a quit, the next start has
# the panel open on the same tab; a paste on the sample and a drop from
# another window set the background; near the screen's bottom the window
# opens upward.
# Usage: more_panel_test.sh PATH-TO-HUEBENCH PATH-TO-TONEGRID
set -euo pipefail
app=$1
tonegrid=$2
source "$(dirname "$0")/../../tools/xsession.sh"

readonly PANEL=210 CLASSIC=269
# Client-area origin with the panel open or closed (height of the client).
client_origin() {
  window_geometry "$WIN"
  local frame=$(((WW - 855) / 2))
  CX=$((WX + frame)); CY=$((WY + WH - $1 - frame))
}
click_at() { xdotool mousemove --sync $((CX + $1)) $((CY + $2)) click "${3:-1}"; }
copy_hex() { click_at 380 243; }   # "Copy hex code to clipboard"
# Types into the entry at client X Y and confirms with Enter.
enter_text() {
  click_at "$1" "$2"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$3"
  xdotool key --clearmodifiers Return
}
# The contrast figures through the ratio's copy menu, "Copy all values".
contrast_figures() {
  click_at 524 311 3
  wait_until menu_open || fail "no copy menu on the contrast ratio"
  sleep 0.3
  xdotool key --clearmodifiers Down Down Return
}
# A window of the program's besides the main one: the popup menu.
menu_open() { xdotool search --onlyvisible --class huebench | grep -vqx "$WIN"; }
# Status 0 when the window is H high / the pixel at client X Y is COLOUR; for
# wait_until, which runs them again each time (a "$(...)" in its arguments is
# read once).
height_is() { [ "$(window_height)" -eq "$1" ]; }
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
pixel() { import -window root -crop 1x1+$((CX + $1))+$((CY + $2)) -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1; }
window_height() { window_geometry "$WIN"; echo "$WH"; }

open_huebench "$app"
client_origin "$CLASSIC"
top=$WY; height=$WH

# Open with a click: the window grows by the panel, its top stays.
click_at 804 180
wait_until height_is $((height + PANEL)) || fail "window height $(window_height), expected $((height + PANEL))"
wait_shown "$WIN"
[ "$WY" -eq "$top" ] || fail "the window moved from $top to $WY"
client_origin $((CLASSIC + PANEL))

# The oklch() row takes a colour as a paste does.
enter_text 640 383 'oklch(62% 0.19 260)'
expected=$("$tonegrid" --to hex 'oklch(62% 0.19 260)')
shown=$(copied copy_hex)
[ "$shown" = "$expected" ] || fail "RGB page shows $shown after the oklch() row, tonegrid says $expected"

# Vision: the deutan swatch's band.
click_at 172 282
simulated=$("$tonegrid" simulate --deficiency deutan "$expected" | sed -n 's/^Simulated: *\(#[0-9A-F]*\).*/\1/p')
wait_until pixel_is 427 360 "$simulated" || fail "deutan swatch shows $(pixel 427 360), tonegrid simulate says $simulated"

# Contrast of #777777 on white, "Make it pass", Ctrl+Z.
click_at 30 282
enter_text 200 331 '#777777'
click_at 104 283
figures=$(copied contrast_figures)
grep -qxF $'WCAG 2.2 contrast ratio\t4.47:1' <<<"$figures" || fail "contrast figures: $figures"
grep -qxF $'AA normal text (4.5:1)\t\u2717 fail' <<<"$figures" || fail "AA normal does not fail: $figures"
click_at 611 459
passing=$(copied copy_hex)
[ "$passing" != "#777777" ] || fail "Make it pass left the colour"
figures=$(copied contrast_figures)
grep -qxF $'AA normal text (4.5:1)\t\u2713 pass' <<<"$figures" || fail "after Make it pass: $figures"
ratio=$("$tonegrid" contrast "$passing" '#FFFFFF' | grep -o '[0-9.]*:1' | sed -n 1p)
awk -v r="${ratio%:1}" 'BEGIN { exit !(r >= 4.5) }' || fail "tonegrid reads $ratio for $passing on white"
xdotool key --clearmodifiers ctrl+z
undone=$(copied copy_hex)
[ "$undone" = "#777777" ] || fail "Ctrl+Z gave $undone, expected #777777"

# Target AAA normal text (the third in the list), then "Make it pass" reaches 7:1.
click_at 683 334
wait_until menu_open || fail "the target list did not open"
sleep 0.3
xdotool key --clearmodifiers Down Down Return
wait_until grep -qx 'target=aaa' "$XDG_CONFIG_HOME/Huebench/huebench.conf" || fail "the target AAA was not kept"
click_at 611 459
passing=$(copied copy_hex)
ratio=$("$tonegrid" contrast "$passing" '#FFFFFF' | grep -o '[0-9.]*:1' | sed -n 1p)
awk -v r="${ratio%:1}" 'BEGIN { exit !(r >= 7) }' || fail "Make it pass for AAA gave $passing, $ratio on white"
xdotool key --clearmodifiers ctrl+z
[ "$(copied copy_hex)" = "#777777" ] || fail "Ctrl+Z after Make it pass for AAA"

# Quit; the next start has the panel open on the contrast tab.
xdotool key --clearmodifiers Escape
finish_app "Esc"
open_huebench "$app" '#777777'
[ "$WH" -eq $((height + PANEL)) ] || fail "after a restart the window is $WH high, expected $((height + PANEL))"
client_origin $((CLASSIC + PANEL))
figures=$(copied contrast_figures)
grep -qxF $'WCAG 2.2 contrast ratio\t4.47:1' <<<"$figures" || fail "after a restart: $figures"

# The background by a paste on the sample (Ctrl+V there): the colour stays.
ratio_on() { "$tonegrid" contrast "$1" "$2" | sed -n 's/^Contrast ratio: *//p'; }
offer_clipboard navy
click_at 180 380
xdotool key --clearmodifiers ctrl+v
figures=$(copied contrast_figures)
grep -qxF $'WCAG 2.2 contrast ratio\t'"$(ratio_on '#777777' navy)" <<<"$figures" || fail "after pasting navy on the sample: $figures"
[ "$(copied copy_hex)" = "#777777" ] || fail "pasting on the sample changed the colour"

# The background by a drop on the sample: a drag from the big colour panel of
# a second window (it opens as the first was left, panel and all).
move_window "$WIN" 400 290
client_origin $((CLASSIC + PANEL))
to_x=$((CX + 180)); to_y=$((CY + 380))
main_pid=$APP_PID main_log=$APP_LOG main_win=$WIN
APP_LOG=$E2E_WORK/source.log start_app "$app" '#3366cc'
other_window() { xdotool search --onlyvisible --name '^Huebench 2 / Color coordinates$' | grep -vx "$main_win" | head -n1; }
wait_until other_window >/dev/null || { cat "$APP_LOG" >&2; fail "no second window"; }
WIN=$(other_window)
wait_shown "$WIN"
move_window "$WIN" 0 0
client_origin $((CLASSIC + PANEL))
from_x=$((CX + 488 + 80)); from_y=$((CY + 72 + 40))
xdotool mousemove --sync "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do   # as a hand moves; the pauses pace it
  xdotool mousemove $((from_x + step * (to_x - from_x) / 10)) $((from_y + step * (to_y - from_y) / 10))
  sleep 0.05
done
xdotool mousemove "$to_x" "$to_y"
sleep 0.2
xdotool mouseup 1
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key --clearmodifiers Escape
finish_app "Esc in the second window"
APP_PID=$main_pid APP_LOG=$main_log WIN=$main_win
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
client_origin $((CLASSIC + PANEL))
figures=$(copied contrast_figures)
grep -qxF $'WCAG 2.2 contrast ratio\t'"$(ratio_on '#777777' '#3366CC')" <<<"$figures" || fail "after the drop on the sample: $figures"
[ "$(copied copy_hex)" = "#777777" ] || fail "the drop on the sample changed the colour"

# Near the bottom of the screen, opening moves the window up to stay on it.
click_at 804 180
wait_until height_is "$height" || fail "\"Less\" left the window $(window_height) high"
screen_height=$(xdpyinfo | sed -n 's/.*dimensions: *[0-9]*x\([0-9]*\).*/\1/p')
move_window "$WIN" "$WX" $((screen_height - height - 20))
client_origin "$CLASSIC"
click_at 804 180
wait_until height_is $((height + PANEL)) || fail "the panel did not open again"
wait_shown "$WIN"
[ $((WY + WH)) -le "$screen_height" ] || fail "the window reaches to $((WY + WH)), below the screen ($screen_height)"
[ "$WY" -ge 0 ] || fail "the window moved above the screen ($WY)"
xdotool key --clearmodifiers Escape
finish_app "Esc"

# A settings file that cannot be read: the program starts closed, says so, and
# keeps the file aside instead of writing over it; Ctrl+M then opens the panel.
conf=$XDG_CONFIG_HOME/Huebench/huebench.conf
printf '[More\nopen=true\n' >"$conf"
open_huebench "$app"
wait_until grep -q "The settings file $conf could not be read; it is kept as $conf.damaged-" "$APP_LOG" ||
  { cat "$APP_LOG" >&2; fail "no word of the unreadable settings file"; }
aside=("$conf".damaged-*)
[ -f "${aside[0]}" ] && [ "$(cat "${aside[0]}")" = $'[More\nopen=true' ] || fail "the unreadable settings file was not kept"
height=$(window_height)
xdotool key --clearmodifiers ctrl+m
wait_until height_is $((height + PANEL)) || fail "Ctrl+M did not open the panel"
# The window grows before the settings are written: the file is looked at again until it says so.
wait_until grep -qx 'open=true' "$conf" || fail "the new settings file does not say the panel is open"
xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "PASS: more panel"
