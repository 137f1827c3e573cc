#!/usr/bin/env bash
# The "More" panel's "Generate" tab with real X input: the panel opened
# with Ctrl+M, the tab by its mnemonic (Alt+G), triadic chosen from the harmony list by keyboard; a click
# on the second triadic swatch makes its colour (the swatch's pixels) the
# window's, and Ctrl+Z brings the old colour back; "Add all to a new palette"
# makes a palette that the Palette tab shows and palettes.json holds, named
# after the harmony; "Copy as design tokens" puts valid JSON with the
# swatches' colours on the clipboard.
# Usage: generate_test.sh PATH-TO-HUEBENCH PATH-TO-TONEGRID
set -euo pipefail
app=$1
tonegrid=$2
source "$(dirname "$0")/../../tools/xsession.sh"

readonly PANEL=210 START='#3366CC'
click_at() { xdotool mousemove --sync $((CX + $1)) $((CY + $2)) click "${3:-1}"; }
copy_hex() { click_at 380 243; }   # "Copy hex code to clipboard"
pixel() { import -window root -crop 1x1+$((CX + $1))+$((CY + $2)) -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1; }
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
popup_open() { xdotool search --onlyvisible --class huebench | grep -vqx "$WIN"; }
popup_closed() { ! popup_open; }
# The harmony's swatches: the colour square of swatch N (0-based) along the row.
readonly SWATCH_Y=343 SWATCH_X0=22 SWATCH_STEP=48
swatch_x() { echo $((SWATCH_X0 + $1 * SWATCH_STEP)); }
readonly HARMONY_X=142 HARMONY_Y=311 ADD_X=465 TOKENS_X=759 BUTTONS_Y=311
# The palette tab's list: its first colour's swatch.
readonly PALETTE_X=24 PALETTE_Y=383

open_huebench "$app" "$START"
# Ctrl+M opens the panel: the window grows downward, its client area's top
# stays where it was.
height=$WH
xdotool key --clearmodifiers ctrl+m
grown() { window_geometry "$WIN"; [ "$WH" -eq $((height + PANEL)) ]; }
wait_until grown || fail "the panel did not open: the window is $WH high"
wait_shown "$WIN"
# Alt+G opens "Generate": the first (complementary) swatch is the colour itself.
xdotool key --clearmodifiers alt+g
wait_until pixel_is "$(swatch_x 0)" "$SWATCH_Y" "$START" ||
  fail "no Generate tab after Alt+G: the first swatch shows $(pixel "$(swatch_x 0)" "$SWATCH_Y")"

# Triadic from the harmony list: complementary, analogous, triadic.
click_at "$HARMONY_X" "$HARMONY_Y"
wait_until popup_open || fail "the harmony list did not open"
xdotool key --clearmodifiers Down Down Return
wait_until popup_closed || fail "the harmony list stayed open"
third() { [ -n "$(pixel "$(swatch_x 2)" "$SWATCH_Y")" ] && [ "$(pixel "$(swatch_x 2)" "$SWATCH_Y")" != "$(pixel "$(swatch_x 3)" "$SWATCH_Y")" ]; }
wait_until third || fail "no third harmony swatch after choosing triadic"
swatches=()
for n in 0 1 2; do swatches+=("$(pixel "$(swatch_x "$n")" "$SWATCH_Y")"); done
[ "${swatches[0]}" = "$START" ] || fail "triadic starts with ${swatches[0]}, expected $START"
[ "${swatches[1]}" != "$START" ] && [ "${swatches[2]}" != "${swatches[1]}" ] || fail "triadic swatches: ${swatches[*]}"

# A click on the second swatch: the window takes its colour; Ctrl+Z brings the old back.
click_at "$(swatch_x 1)" "$SWATCH_Y"
taken=$(copied copy_hex)
[ "$taken" = "${swatches[1]}" ] || fail "after a click on ${swatches[1]} the window shows $taken"
xdotool key --clearmodifiers ctrl+z
undone=$(copied copy_hex)
[ "$undone" = "$START" ] || fail "Ctrl+Z gave $undone, expected $START"
wait_until pixel_is "$(swatch_x 1)" "$SWATCH_Y" "${swatches[1]}" || fail "the swatches did not follow the colour back"

# "Add all to a new palette": the Palette tab shows it, the store holds it.
click_at "$ADD_X" "$BUTTONS_Y"
stored() { "$tonegrid" palette show "$XDG_DATA_HOME/huebench/palettes.json" 2>/dev/null; }
has_palette() { stored | grep -qF "Triadic $START"; }
wait_until has_palette || fail "no palette \"Triadic $START\" in palettes.json: $(stored)"
for n in 0 1 2; do stored | grep -qF "${swatches[$n]}" || fail "${swatches[$n]} is not in the new palette: $(stored)"; done
xdotool key --clearmodifiers alt+p
wait_until pixel_is "$PALETTE_X" "$PALETTE_Y" "$START" ||
  fail "the Palette tab shows $(pixel "$PALETTE_X" "$PALETTE_Y") first, expected the palette's $START"

# "Copy as design tokens": valid JSON holding the three swatches' colours.
xdotool key --clearmodifiers alt+g
wait_until pixel_is "$(swatch_x 1)" "$SWATCH_Y" "${swatches[1]}" || fail "Alt+G did not bring Generate back"
tokens=$(copied click_at "$TOKENS_X" "$BUTTONS_Y")
values=$(jq -r '.triadic[] | select(."$type" == "color") | ."$value"' <<<"$tokens" | tr 'a-f' 'A-F') ||
  fail "the design tokens are not JSON: $tokens"
[ "$(tr '\n' ' ' <<<"$values")" = "${swatches[*]} " ] || fail "the tokens hold $(tr '\n' ' ' <<<"$values"), the swatches ${swatches[*]}"

xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "PASS: generate"
