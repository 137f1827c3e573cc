#!/usr/bin/env bash
# The main window's title bar on a real X server with a window manager: the
# strip is painted by the program itself (a flat button-face strip with the
# icon, " KVO " and the caption, three caption buttons with maximise grayed);
# dragging the strip moves the window; the minimise button minimises it; the
# close button and the window menu's Close end the program with exit code 0
# and no warning.
# Usage: caption_test.sh PATH-TO-HUEBENCH
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1
title='^Huebench 2 / Color coordinates$'

# Layout of the strip in window pixels (classic metrics at 96 dpi): a
# 3-pixel frame, an 18-pixel strip, 16 x 14 buttons 2 pixels below its top.
frame=3; strip=18; bw=16; bh=14

# Mean grey (0..255) and number of dark pixels (grey below LIMIT percent,
# 31 unless given) of a region of FILE.
region_stats() {  # FILE W H X Y [LIMIT]
  convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray \
    -format '%[fx:int(mean*255)] ' info:
  convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -threshold "${6:-31}%" -negate \
    -format '%[fx:int(mean*w*h+0.5)]\n' info:
}
colours_in() {  # FILE W H X Y: distinct colours of a region
  convert "$1" -crop "$2x$3+$4+$5" +repage -format '%k' info:
}


open_window "$title" "$app"
win=$WIN
echo "window ${WW}x${WH} at ${WX},${WY}"

# ---- the painted strip ----
shot=$E2E_WORK/strip.png
screenshot "$win" "$shot"
right=$((WW - frame))                   # strip's right end (exclusive)
bottom=$((frame + strip))               # strip's bottom (exclusive)
close_x=$((right - bw - 2)); max_x=$((close_x - 2 - bw)); min_x=$((max_x - bw))
btop=$((frame + 2))
# The strip's bottom row is gradient only: one colour from end to end.
row_colours=$(colours_in "$shot" $((right - frame)) 1 $frame $((bottom - 1)))
echo "strip bottom row: $row_colours colour(s)"
[ "$row_colours" = 1 ] || fail "the strip is not flat ($row_colours colours in its bottom row)"
face=$(convert "$shot" -crop "1x1+$frame+$((bottom - 1))" +repage -format '%[pixel:p{0,0}]' info:)
echo "strip colour $face"
# Icon: several colours in the icon cell.
icon_colours=$(colours_in "$shot" 16 16 $((frame + 2)) $((frame + 1)))
echo "icon cell: $icon_colours colours"
(( icon_colours > 3 )) || fail "no icon at the left of the strip"
# Texts: ink between the icon and the buttons (black while the window is
# active, gray while not: anything well below the face's grey).
read -r _ text_dark <<<"$(region_stats "$shot" $((min_x - frame - 24)) 14 $((frame + 20)) $btop 70)"
echo "text area: $text_dark dark pixels"
(( text_dark > 80 )) || fail "no caption text in the strip ($text_dark dark pixels)"
# Buttons: close and minimise show dark glyphs, maximise is grayed.
for b in close:$close_x min:$min_x max:$max_x; do
  name=${b%%:*}; x=${b#*:}
  read -r mean dark <<<"$(region_stats "$shot" $((bw - 4)) $((bh - 4)) $((x + 2)) $((btop + 2)))"
  echo "button $name at $x: mean grey $mean, $dark dark pixels"
  eval "dark_$name=$dark"
done
(( dark_close > 5 )) || fail "close button has no glyph"
(( dark_min > 1 )) || fail "minimise button has no glyph"
(( dark_max == 0 )) || fail "maximise button is not grayed ($dark_max dark pixels)"
if [ -n "${HUEBENCH_E2E_SHOT:-}" ]; then cp "$shot" "$HUEBENCH_E2E_SHOT"; fi

# ---- dragging the strip moves the window ----
gx=$((WX + 300)); gy=$((WY + frame + 8))
xdotool mousemove --sync $gx $gy mousedown 1
for step in 1 2 3 4 5 6 7 8; do xdotool mousemove --sync $((gx + 10 * step)) $((gy + 6 * step)); sleep 0.05; done
xdotool mouseup 1
ox=$WX; oy=$WY
moved_right() { window_geometry "$win"; (( WX - ox >= 60 )); }
wait_until -t 5 moved_right || true
echo "after the drag: ${WX},${WY} (was ${ox},${oy})"
(( WX - ox >= 60 && WX - ox <= 100 && WY - oy >= 30 && WY - oy <= 70 )) \
  || fail "dragging the strip by 80,48 moved the window by $((WX - ox)),$((WY - oy))"

# ---- the minimise button minimises ----
xdotool mousemove --sync $((WX + min_x + bw / 2)) $((WY + btop + bh / 2)) click 1
wait_until -t 5 iconic "$win" || fail "the minimise button did not minimise the window"
echo "after minimise: iconic"
restore_window "$win"
window_geometry "$win"

# ---- the close button ends the program ----
xdotool mousemove --sync $((WX + close_x + bw / 2)) $((WY + btop + bh / 2)) click 1
finish_app "close button"

# ---- the window menu's Close ends the program ----
open_window "$title" "$app"
win=$WIN
menu_area="60x40+$((WX + frame + 4))+$((WY + bottom + 4))"
import -window root -crop "$menu_area" +repage "$E2E_WORK/before.png"
xdotool mousemove --sync $((WX + frame + 9)) $((WY + frame + 9)) click 1
# The menu opens below the icon: the screen there changes.
menu_drawn() {
  import -window root -crop "$menu_area" +repage "$E2E_WORK/after.png"
  changed=$(compare -metric AE "$E2E_WORK/before.png" "$E2E_WORK/after.png" null: 2>&1 || true)
  (( ${changed%%.*} > 100 ))
}
wait_until -t 6 menu_drawn || true
echo "below the icon: $changed pixels changed"
(( ${changed%%.*} > 100 )) || fail "no window menu below the icon"
xdotool key c
finish_app "window menu Close"
echo "PASS"
