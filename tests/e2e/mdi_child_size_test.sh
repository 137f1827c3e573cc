#!/usr/bin/env bash
# Sizing MDI children in the MDI example with real input: a child sized as
# narrow as it goes keeps its icon, its three buttons and some of its title;
# after a maximised child leaves that state (restored by Tile, or minimised)
# the layout uses the client's height without the maximised child's menu-bar
# controls: tiled children reach the client's bottom, and a bar minimised
# from maximised sits where one minimised from normal does.
# Usage: mdi_child_size_test.sh PATH-TO-MDI_EXAMPLE
source "$(dirname "$0")/mdi_session.sh" "$1"

one=$(in_client $inactive); two=$(in_client $active)
[ -n "$one" ] && [ -n "$two" ] || fail "two children expected (found '$one' and '$two')"
read -r x1 y1 <<<"$one"; read -r x2 y2 <<<"$two"

# The last pixel of a caption strip's top row (its gradient ends in blue or
# the pale inactive end) starting at X Y: the strip's right end.
strip_end() {  # X Y
  convert "$shot" -crop "$((cw - ($1 - cx)))x1+$1+$2" +repage txt:- |
    awk -v x0="$1" 'NR > 1 { split($1, p, /[,:]/); gsub(/[()]/, "", $2); split($2, c, ",");
      r = c[1] + 0; b = c[3] + 0;
      if (done) next; if (b > r + 40 || (r > 150 && r > b + 20)) last = x0 + p[1]; else if (last) done = 1 }
      END { print last }'
}
# Light pixels (the caption text) in a region of the screenshot.
light_pixels() {  # X Y W H
  (( $3 > 0 )) || { echo 0; return; }
  convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace Gray -threshold 80% \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
drag() {  # FROM-X FROM-Y TO-X TO-Y: a press, moves in steps, a release
  move_to "$1" "$2"; xdotool mousedown 1
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8))
  done
  xdotool mouseup 1
}

# ---- the narrowest child ----
take
wide_end=$(strip_end $x2 $y2)
# Document 2's right border, dragged far to the left.
drag $((wide_end + frame - 1)) $((y2 + 80)) $((x2 - 20)) $((y2 + 80))
narrow() { local e; e=$(strip_end $x2 $y2); [ -n "$e" ] && (( e < wide_end )); }
await narrow
end=$(strip_end $x2 $y2)
width=$((end - x2 + 1 + 2 * frame))
echo "Document 2 sized from $((wide_end - x2 + 1 + 2 * frame)) to $width px"
(( width >= 112 )) || fail "the child is $width px wide: too narrow for its icon, buttons and title"
# The title between the icon (18 px) and the three buttons (50 px) shows.
title=$(light_pixels $((x2 + 20)) $((y2 + 3)) $((end - x2 + 1 - 20 - 52)) 12)
(( title > 10 )) || fail "no title left between the icon and the buttons ($title light pixels)"
echo "ok: the narrowest child keeps its icon, buttons and $title light pixels of title"

# ---- Tile right after a maximised child: down to the client's bottom ----
menu_mid=$(((menu_top + client_top) / 2))
bar_buttons_shown() {  # dark pixels where a maximised child's buttons go
  convert "$shot" -crop "52x$((client_top - menu_top))+$((WX + WW - frame - 56))+$menu_top" +repage \
    -colorspace Gray -threshold 30% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
one=$(in_client $inactive)
[ -n "$one" ] || fail "Document 1's strip is not in sight"
read -r x1 y1 <<<"$one"
double_click_at $((x1 + 90)) $((y1 + 8))
await '[ -z "$(in_client $active)" ] && (( $(bar_buttons_shown) > 10 ))'
(( $(bar_buttons_shown) > 10 )) || fail "Document 1 did not maximise"
xdotool key --clearmodifiers alt+w
wait_until popup >/dev/null || fail "the Window menu did not open"
xdotool key t
bottom=$((client_top + ch - 1))
# Tiled, the two children fill the client: its last row shows no background.
background_at_bottom() {
  convert "$shot" -crop "$((cw - 20))x1+$((cx + 10))+$bottom" +repage txt:- | grep -c '#9F9F9F' || true
}
await '[ -n "$(in_client $active)" ] && (( $(background_at_bottom) == 0 ))'
[ -n "$(in_client $active)" ] || fail "Tile did not restore the maximised child"
gap=$(background_at_bottom)
(( gap == 0 )) || fail "the tiled children stop short of the client's bottom ($gap background pixels in its last row)"
echo "ok: tiled after a maximised child, the children reach the client's bottom"

# ---- minimised from normal and from maximised: the same row ----
# After Tile, Document 1 (maximised before) is the active child on the right,
# Document 2 the inactive one on the left. Document 2 is minimised from
# normal, then Document 1 maximised and minimised from there: the two bars
# share the bottom row.
bars() { first_pixel "$1" $cx $((client_top + ch - 40)) $cw 40; }
above_bars() { first_pixel "$1" $cx $client_top $cw $((ch - 40)); }
two=$(in_client $inactive); [ -n "$two" ] || fail "Document 2's strip is not in sight"
read -r x2 y2 <<<"$two"
click_at $((x2 + 10)) $((y2 + 9))                          # Document 2's icon: its window menu
wait_until popup >/dev/null || fail "no window menu after a click on Document 2's icon"
xdotool key n                                               # Minimize
await '[ -n "$(bars $active)" ]'
[ -n "$(bars $active)" ] || fail "no minimised bar at the bottom of the client"
one=$(above_bars $inactive); [ -n "$one" ] || fail "Document 1's strip is not in sight"
read -r x1 y1 <<<"$one"
double_click_at $((x1 + 90)) $((y1 + 8))
await '(( $(bar_buttons_shown) > 10 ))'
(( $(bar_buttons_shown) > 10 )) || fail "Document 1 did not maximise again"
click_at $((WX + WW - frame - 2 - bw - 2 - bw - bw / 2)) $menu_mid   # the menu bar's minimise button
await '[ -n "$(bars $active)" ] && [ -n "$(bars $inactive)" ]'
read -r _ y_max <<<"$(bars $active)"; read -r _ y_normal <<<"$(bars $inactive)"
echo "minimised bars' strips: from normal at row $y_normal, from maximised at row $y_max"
[ -n "$y_max" ] && [ "$y_max" = "$y_normal" ] ||
  fail "the bar minimised from maximised is not in the row of the one minimised from normal"
echo "ok: both minimised bars sit in the bottom row"

click_at $((WX + WW - frame - 2 - bw / 2)) $((WY + frame + 2 + 7))
finish_app "the frame's close button"
echo "PASS"
